// The ordered list of one object class.
//
// Objects are shared-owned. A list is walked front to back (that order is the
// drawing order), and appending, removing and clearing are safe at any time,
// also while the same list is being walked, in nested walks too:
// - an object removed during a walk is not visited afterwards;
// - an object appended during a walk is visited later in that same walk;
// - clearing a list ends every walk in progress over it; what is appended
//   after the clear is first seen by the next walk.
//
// A removed object leaves an empty slot that is compacted away once no walk
// is running. The object being visited is held by the walk itself, so it stays
// alive for the body of the loop even when it is removed from the list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class ObjectList {
 public:
  using Pointer = std::shared_ptr<T>;

  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

  // Adds an object at the end. An empty pointer is ignored.
  void Append(Pointer obj) {
    if (!obj) return;
    items_.push_back(std::move(obj));
  }

  // Removes the first occurrence of obj; false when it is not in the list.
  bool Remove(const Pointer& obj) { return Remove(obj.get()); }
  bool Remove(const T* obj) {
    if (obj == nullptr) return false;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() != obj) continue;
      if (walks_ > 0) {
        // Keep the indices of running walks valid: leave an empty slot.
        Pointer gone = std::move(items_[i]);
        items_[i] = nullptr;
        ++holes_;
      } else {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    return false;
  }

  // Removes every object; walks in progress over this list end.
  void Clear() {
    std::vector<Pointer> gone;
    gone.swap(items_);
    holes_ = 0;
    ++generation_;
    // The objects are released here, after the list is already consistent.
  }

  bool Contains(const Pointer& obj) const { return Contains(obj.get()); }
  bool Contains(const T* obj) const {
    if (obj == nullptr) return false;
    for (const Pointer& p : items_)
      if (p.get() == obj) return true;
    return false;
  }

  // The number of objects in the list.
  size_t Count() const { return items_.size() - holes_; }
  bool Empty() const { return Count() == 0; }

  // The front object, or an empty pointer.
  Pointer First() const {
    for (const Pointer& p : items_)
      if (p) return p;
    return nullptr;
  }

  // The back object, or an empty pointer.
  Pointer Last() const {
    for (size_t i = items_.size(); i > 0; --i)
      if (items_[i - 1]) return items_[i - 1];
    return nullptr;
  }

  struct End {};

  // One walk over the list. Yields std::shared_ptr<T>; the pointer handed out
  // is held by the walk, so it stays valid for the whole loop body.
  class Walk {
   public:
    explicit Walk(ObjectList* list) : list_(list), generation_(list->generation_) {
      ++list_->walks_;
      Advance();
    }
    Walk(const Walk& o)
        : list_(o.list_), index_(o.index_), generation_(o.generation_), current_(o.current_) {
      if (list_) ++list_->walks_;
    }
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
      if (list_) list_->EndWalk();
    }

    const Pointer& operator*() const { return current_; }
    T* operator->() const { return current_.get(); }
    Walk& operator++() {
      Advance();
      return *this;
    }
    bool operator!=(End) const { return current_ != nullptr; }
    bool operator==(End) const { return current_ == nullptr; }

   private:
    void Advance() {
      current_ = nullptr;
      if (list_->generation_ != generation_) return;  // cleared: the walk ends
      std::vector<Pointer>& items = list_->items_;
      while (index_ < items.size()) {
        const Pointer& p = items[index_++];
        if (p) {
          current_ = p;
          return;
        }
      }
    }

    ObjectList* list_;
    size_t index_ = 0;
    uint64_t generation_;
    Pointer current_;
  };

  Walk begin() { return Walk(this); }
  End end() { return End{}; }

 private:
  void EndWalk() {
    if (--walks_ == 0 && holes_ > 0) {
      std::erase(items_, nullptr);
      holes_ = 0;
    }
  }

  std::vector<Pointer> items_;
  size_t holes_ = 0;        // empty slots left by removals during walks
  int32_t walks_ = 0;       // walks in progress
  uint64_t generation_ = 0; // bumped by Clear
};

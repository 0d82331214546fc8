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
//
// Removal finds its object in constant time where the game removes: the
// object a running walk is visiting (a pass dropping the object it has just
// updated, also from inside a nested walk) and the back object (one taken
// back right after it was added). Any other object is searched for front to
// back. During a walk the slot is only emptied, and the list is compacted
// once when the last walk ends, so a pass that removes many objects costs one
// sweep, not one shift per removal.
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

  // Removes obj; false when it is not in the list. (An object is appended
  // once; were it there twice, one of its occurrences would go.)
  bool Remove(const Pointer& obj) { return Remove(obj.get()); }
  bool Remove(const T* obj) {
    if (obj == nullptr) return false;
    const size_t i = IndexOf(obj);
    if (i == kNowhere) return false;
    if (!walks_.empty()) {
      // Keep the indices of running walks valid: leave an empty slot.
      Pointer gone = std::move(items_[i]);
      items_[i] = nullptr;
      ++holes_;
    } else {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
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
      list_->walks_.push_back(this);
      Advance();
    }
    Walk(const Walk& o)
        : list_(o.list_), index_(o.index_), generation_(o.generation_), current_(o.current_) {
      if (list_) list_->walks_.push_back(this);
    }
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
      if (list_) list_->EndWalk(this);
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
    friend class ObjectList;

    // The slot of the object being visited, or kNowhere.
    size_t CurrentSlot() const { return current_ && index_ > 0 ? index_ - 1 : kNowhere; }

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
  static constexpr size_t kNowhere = static_cast<size_t>(-1);

  // The slot of obj, or kNowhere: first the objects the running walks are
  // visiting (innermost first), then the back, then front to back.
  size_t IndexOf(const T* obj) const {
    for (size_t w = walks_.size(); w > 0; --w) {
      const size_t at = walks_[w - 1]->CurrentSlot();
      if (at < items_.size() && items_[at].get() == obj) return at;
    }
    if (!items_.empty() && items_.back().get() == obj) return items_.size() - 1;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == obj) return i;
    return kNowhere;
  }

  void EndWalk(const Walk* walk) {
    // Walks mostly end innermost first: look from the back.
    for (size_t w = walks_.size(); w > 0; --w) {
      if (walks_[w - 1] != walk) continue;
      walks_.erase(walks_.begin() + static_cast<std::ptrdiff_t>(w - 1));
      break;
    }
    if (walks_.empty() && holes_ > 0) {
      std::erase(items_, nullptr);
      holes_ = 0;
    }
  }

  std::vector<Pointer> items_;
  size_t holes_ = 0;                 // empty slots left by removals during walks
  std::vector<const Walk*> walks_;   // walks in progress, in the order they began
  uint64_t generation_ = 0;          // bumped by Clear
};

/*
 * Turns a text reference into glyph pictures on the screen. DrawFontText resolves the text once,
 * walks its bytes, has GlyphFrame map each to a font frame and draws that frame at a fixed
 * advance. GlyphFrame tests the letter and digit ranges first and leaves the rest to the
 * punctuation switch, whose default is the unknown glyph. The clock is read once per call, so all
 * glyphs of an animated text share one moment.
 */
#include "frame/font_text.h"

#include "frame/builtin_images.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/numbers.h"

namespace {

constexpr int32_t kUnknownGlyph = 49;
constexpr int32_t kFirstCyrillic = 50;
constexpr int32_t kYoGlyph = 56;  // Ё sits after Е

// The Cyrillic letters А..Я without Ё, in order, as offsets: А..Е give
// 50..55 and Ж..Я give 57..82.
int32_t CyrillicGlyph(uint32_t offset) {
  // Offset 5 gives 55 and offset 6 gives 57, which leaves 56 free for kYoGlyph. Callers pass
  // 0..31.
  return offset <= 5 ? kFirstCyrillic + static_cast<int32_t>(offset)
                     : kFirstCyrillic + 1 + static_cast<int32_t>(offset);
}

int32_t PunctuationGlyph(uint32_t code) {
  switch (code) {
    case '-': return 37;
    case '!': return 38;
    case '<': return 39;
    case '/': return 40;
    case '.': return 41;
    case ',': return 42;
    case ':': return 43;
    case '%': return 44;
    case '$': return 45;
    case '\'': return 46;
    case '+': return 47;
    case '=': return 48;
    default: return kUnknownGlyph;
  }
}

}  // namespace

int32_t GlyphFrame(uint32_t code) {
  if (code == ' ') return 0;
  if (code >= 'A' && code <= 'Z') return static_cast<int32_t>(code - 'A') + 1;
  if (code >= 'a' && code <= 'z') return static_cast<int32_t>(code - 'a') + 1;
  if (code >= '0' && code <= '9') return static_cast<int32_t>(code - '0') + 27;
  // Code page 1251: 192..223 upper and 224..255 lower case, Ё 168 and ё 184.
  if (code == 168 || code == 184) return kYoGlyph;
  if (code >= 192 && code <= 223) return CyrillicGlyph(code - 192);
  if (code >= 224 && code <= 255) return CyrillicGlyph(code - 224);
  // Unicode: U+0410..U+042F upper and U+0430..U+044F lower case, Ё U+0401 and ё U+0451.
  if (code == 0x401 || code == 0x451) return kYoGlyph;
  if (code >= 0x410 && code <= 0x42F) return CyrillicGlyph(code - 0x410);
  if (code >= 0x430 && code <= 0x44F) return CyrillicGlyph(code - 0x430);
  return PunctuationGlyph(code);
}

int32_t DrawFontText(int32_t index, const std::string& text, float x, float y, int32_t spacing,
                     int32_t style) {
  if (style < 0 || style > 5 || style == 3) return 0;
  const std::string shown = GetText(index, text);
  if (shown.empty()) return 0;

  const pf::Picture& font = style == 2 ? SmallFontImage : FontImage;
  const float s = static_cast<float>(spacing);
  const float n = static_cast<float>(shown.size());
  const float ms = static_cast<float>(pf::MilliSecs());
  const float alphaAtCall = pf::GetAlpha();

  for (size_t k = 0; k < shown.size(); ++k) {
    // The cast keeps bytes above 127 from turning negative where char is signed, so they reach the
    // 1251 ranges.
    const int32_t frame = GlyphFrame(static_cast<uint8_t>(shown[k]));
    if (frame == 0) continue;  // a space only advances
    const float i = static_cast<float>(k + 1);
    // With x 100, four characters and an advance of 10, the glyphs stand at 90, 100, 110 and 120.
    // Style 4 shifts them to 85..115, style 5 to 100..130.
    float gx = x - n * s * 0.5f + i * s;
    float gy = y;
    switch (style) {
      case 1:
        gy = y - 2.0f * pf::SinD(90.0f * i - 0.5f * ms);
        break;
      case 4:
        gx = x - n * s * 0.5f + (i - 0.5f) * s;
        // The sum runs from 0.55 to 2.55, so a glyph never fades out. Neighbours are 40 degrees
        // apart and a cycle takes 450 ms.
        pf::SetAlpha(pf::SinD(40.0f * i - 0.8f * ms) + 1.55f);
        break;
      case 5:
        gx = x + (i - 1.0f) * s;
        break;
      default:
        break;
    }
    pf::DrawPicture(font, gx, gy, frame);
  }
  if (style == 4) pf::SetAlpha(alphaAtCall);
  return 0;
}

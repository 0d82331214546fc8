// Which renderer the display takes: a software rasteriser behind OpenGL, or
// no accelerated renderer at all, gives SDL's software renderer; a graphics
// card keeps the accelerated one; a renderer the player names always wins.
#include <gtest/gtest.h>

#include "platform/gfx_internal.h"

namespace {

using pf::detail::ChooseRendererPath;
using pf::detail::RendererPath;

TEST(RendererChoice, SoftwareRasterisersTakeTheSoftwarePathAndTheAskedDriverWins) {
  struct Case {
    const char* asked;
    bool opened;
    const char* glRenderer;
    RendererPath want;
  };
  const Case cases[] = {
      {"", true, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererPath::Software},
      {"", true, "softpipe", RendererPath::Software},
      {"", true, "Mesa X11 swrast", RendererPath::Software},
      {"", true, "Software Rasterizer", RendererPath::Software},
      {"", true, "Google SwiftShader", RendererPath::Software},
      {"", true, "GDI Generic", RendererPath::Software},
      {"", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererPath::Accelerated},
      {"", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0)", RendererPath::Accelerated},
      {"", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererPath::Accelerated},
      {"", true, "", RendererPath::Accelerated},  // not OpenGL (Direct3D, Metal)
      {"", false, "", RendererPath::Software},    // no accelerated renderer opened
      {"software", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererPath::AsAsked},
      {"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererPath::AsAsked},
      {"opengl", false, "", RendererPath::AsAsked},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRendererPath(c.asked, c.opened, c.glRenderer), c.want)
        << "asked '" << c.asked << "' opened " << c.opened << " GL '" << c.glRenderer << "'";
  }
}

}  // namespace

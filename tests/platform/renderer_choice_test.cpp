// Which renderer the display takes: a software rasteriser behind OpenGL, no
// graphics device, or no accelerated renderer at all, gives SDL's software
// renderer; a graphics card keeps the accelerated one; a renderer the player
// names always wins.
#include <gtest/gtest.h>

#include "platform/gfx_internal.h"

namespace {

using pf::detail::ChooseRendererPath;
using pf::detail::RendererPath;

TEST(RendererChoice, SoftwareRasterisersTakeTheSoftwarePathAndTheAskedDriverWins) {
  struct Case {
    const char* asked;
    bool device;  // the machine has a graphics device
    bool opened;  // the accelerated renderer opened
    const char* glRenderer;
    RendererPath want;
  };
  const Case cases[] = {
      {"", true, true, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererPath::Software},
      {"", true, true, "softpipe", RendererPath::Software},
      {"", true, true, "Mesa X11 swrast", RendererPath::Software},
      {"", true, true, "Software Rasterizer", RendererPath::Software},
      {"", true, true, "Google SwiftShader", RendererPath::Software},
      {"", true, true, "GDI Generic", RendererPath::Software},
      {"", true, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererPath::Accelerated},
      {"", true, true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0)", RendererPath::Accelerated},
      {"", true, true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererPath::Accelerated},
      {"", true, true, "", RendererPath::Accelerated},  // not OpenGL (Direct3D, Metal)
      {"", true, false, "", RendererPath::Software},    // the accelerated renderer failed
      {"", false, true, "", RendererPath::Software},    // no graphics device
      {"software", true, true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererPath::AsAsked},
      {"opengl", true, true, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererPath::AsAsked},
      {"opengl", false, false, "", RendererPath::AsAsked},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRendererPath(c.asked, c.device, c.opened, c.glRenderer), c.want)
        << "asked '" << c.asked << "' device " << c.device << " opened " << c.opened << " GL '" << c.glRenderer
        << "'";
  }
}

}  // namespace

// The start-up logos and the web button.
#pragma once
#include <cstdint>

int32_t PlayLogoSequence();

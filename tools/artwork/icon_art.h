// The application icon: a white truck on a rounded blue tile, drawn for each size on its own
// pixel grid so that it stays crisp down to 16 pixels.
#pragma once

#include <vector>

#include "tools/artwork/ico_writer.h"

namespace artwork {

// The sizes of icon group 102, smallest first.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
// From this size up the images are PNG-compressed (Windows reads PNG icon images of any size
// since Vista); the small ones stay DIBs, as every reader of icons takes. As DIBs the images of
// 32 to 64 pixels took 37,600 bytes of setup.exe, as PNGs 5,433 (16 to 24: 5,288 and 1,544).
constexpr int kSmallestPngIcon = 32;

RgbaImage DrawIcon(int size);

// Every size of kIconSizes, PNG-compressed from kSmallestPngIcon up.
std::vector<IconImage> DrawIconSet();

}  // namespace artwork

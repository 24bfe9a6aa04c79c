// The application icon: a white truck on a rounded blue tile, drawn for each size on its own
// pixel grid so that it stays crisp down to 16 pixels.
#pragma once

#include <vector>

#include "tools/artwork/ico_writer.h"

namespace artwork {

// The sizes of icon group 102, smallest first.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

RgbaImage DrawIcon(int size);

// Every size of kIconSizes; the 256-pixel image is PNG-compressed.
std::vector<IconImage> DrawIconSet();

}  // namespace artwork

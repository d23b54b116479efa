#pragma once

#include <QPalette>

// The three built-in looks, by SkinNumber: 1 "蓝色一族", 2 "钢板", 3 "咖啡".
constexpr int SkinCount = 3;

// The colours of skin 1..SkinCount. The channel table stripes every third
// row with AlternateBase, draws its fixed column and heading in Button and
// its ">>" column in Link.
QPalette skinPalette(int skin);

// Gives every window of the program the look of skin 1..SkinCount.
void applySkin(int skin);

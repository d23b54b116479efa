#pragma once

// The three built-in looks, by SkinNumber: 1 "蓝色一族", 2 "钢板", 3 "咖啡".
constexpr int SkinCount = 3;

// Gives every window of the program the look of skin 1..SkinCount.
void applySkin(int skin);

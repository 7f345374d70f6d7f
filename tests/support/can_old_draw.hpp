#ifndef TESTS_SUPPORT_CAN_OLD_DRAW_HPP
#define TESTS_SUPPORT_CAN_OLD_DRAW_HPP

// Whether code outside a class can call oldDraw on it: true of LegacyRectangle, and never of an
// adapter that keeps its legacy part private. clang-format 14 breaks it over three lines and later
// versions join them again: it stays as written.
// clang-format off
template <typename T>
concept CanOldDraw = requires(const T& shape) { shape.oldDraw(); };
// clang-format on

#endif

// The shape of the hierarchy is part of what the classes promise; these checks fail the build
// when it changes.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

#include <type_traits>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;
using shapes::RectangleAdapter;

// clang-format 14 breaks each of these over three lines and later versions join them again: they
// stay as written.
// clang-format off
template <typename T>
concept CanOldDraw = requires(const T& shape) { shape.oldDraw(); };

template <typename From, typename To>
concept CanStaticCast = requires(From* from) { static_cast<To*>(from); };

template <typename From, typename To>
concept CanDynamicCast = requires(From* from) { dynamic_cast<To*>(from); };
// clang-format on

// The interface: abstract, nothing but a pointer to its table of virtual functions, and never the
// owner of a shape. Nor can one shape be assigned to another through it, which would copy only
// the part they share: a Rectangle& can be bound to an object of any class that implements it.
static_assert(std::is_abstract_v<Rectangle>);
static_assert(sizeof(Rectangle) == sizeof(void*));
static_assert(!std::has_virtual_destructor_v<Rectangle>);
static_assert(!std::is_destructible_v<Rectangle>);
static_assert(!std::is_copy_assignable_v<Rectangle>);
static_assert(!std::is_move_assignable_v<Rectangle>);

// The legacy class stays as it was: a plain class whose oldDraw anyone may call.
static_assert(!std::is_polymorphic_v<LegacyRectangle>);
static_assert(CanOldDraw<LegacyRectangle>);

// The adapter is a Rectangle to everyone, a LegacyRectangle only to itself, and has no data of its
// own.
static_assert(std::is_convertible_v<RectangleAdapter*, Rectangle*>);
static_assert(std::is_base_of_v<LegacyRectangle, RectangleAdapter>);
static_assert(!std::is_convertible_v<RectangleAdapter*, LegacyRectangle*>);
static_assert(!CanStaticCast<RectangleAdapter, LegacyRectangle>);
static_assert(!CanDynamicCast<RectangleAdapter, LegacyRectangle>);
static_assert(!CanOldDraw<RectangleAdapter>);
static_assert(std::is_final_v<RectangleAdapter>);
static_assert(sizeof(RectangleAdapter) == sizeof(Rectangle) + sizeof(LegacyRectangle));

} // namespace

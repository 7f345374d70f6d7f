// The shape of the hierarchy is part of what the classes promise; these checks fail the build
// when it changes.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/can_old_draw.hpp"

#include <type_traits>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;
using shapes::RectangleAdapter;

// clang-format 14 breaks each of these over three lines and later versions join them again: they
// stay as written.
// clang-format off
template <typename From, typename To>
concept CanStaticCast = requires(From* from) { static_cast<To*>(from); };

template <typename T>
concept CanDraw = requires(const T& shape) { shape.draw(); };

// MSVC accepts a dynamic_cast to an inaccessible base, with warning C4540 that it fails at run
// time, where the standard makes it ill-formed. There the checks of the other conversions hold
// the adapter to the same rule.
#if !defined(_MSC_VER) || defined(__clang__)
template <typename From, typename To>
concept CanDynamicCast = requires(From* from) { dynamic_cast<To*>(from); };
#endif
// clang-format on

// The interface.
static_assert(std::is_abstract_v<Rectangle>,
              "Rectangle is an interface: draw must stay pure, so that no bare Rectangle exists");
static_assert(sizeof(Rectangle) == sizeof(void*),
              "Rectangle is an interface: it holds no data, only its pointer to the virtual table");
static_assert(!std::has_virtual_destructor_v<Rectangle>,
              "Rectangle never owns a shape: its destructor is protected and not virtual");
static_assert(!std::is_destructible_v<Rectangle>,
              "Rectangle never owns a shape: its destructor must stay protected, so that delete "
              "through a Rectangle* does not compile");
static_assert(!std::is_copy_assignable_v<Rectangle>,
              "copying through a Rectangle& would copy only the interface part of a shape: "
              "Rectangle's copy assignment must stay protected");
static_assert(!std::is_move_assignable_v<Rectangle>,
              "moving through a Rectangle& would move only the interface part of a shape: "
              "Rectangle's move assignment must stay protected");

// The legacy class stays as it was.
static_assert(!std::is_polymorphic_v<LegacyRectangle>,
              "LegacyRectangle is existing code that knows nothing of Rectangle: it has no virtual "
              "function");
static_assert(CanOldDraw<LegacyRectangle>,
              "LegacyRectangle's own clients call oldDraw: it stays public, and callable on a "
              "const rectangle");
static_assert(std::is_copy_constructible_v<LegacyRectangle> &&
                  std::is_copy_assignable_v<LegacyRectangle>,
              "LegacyRectangle's own clients copy their rectangles and assign them in place: its "
              "copy constructor and copy assignment stay public");

// The adapter.
static_assert(std::is_convertible_v<RectangleAdapter*, Rectangle*>,
              "a RectangleAdapter is a Rectangle to everyone: inherit Rectangle publicly");
static_assert(CanDraw<RectangleAdapter>,
              "a RectangleAdapter is drawn as any Rectangle is, through its own type too: draw "
              "stays public");
static_assert(std::is_base_of_v<LegacyRectangle, RectangleAdapter>,
              "the class form of the pattern adapts by inheritance: RectangleAdapter derives from "
              "LegacyRectangle rather than holding one");
static_assert(!std::is_convertible_v<RectangleAdapter*, LegacyRectangle*>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately, so "
              "that no code outside converts an adapter to it");
static_assert(!CanStaticCast<RectangleAdapter, LegacyRectangle>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately, so "
              "that no static_cast outside reaches it");
#if !defined(_MSC_VER) || defined(__clang__)
static_assert(!CanDynamicCast<RectangleAdapter, LegacyRectangle>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately, so "
              "that no dynamic_cast outside reaches it");
#endif
static_assert(!CanOldDraw<RectangleAdapter>,
              "clients draw an adapter through Rectangle only: inherit LegacyRectangle privately, "
              "so that oldDraw cannot be called on an adapter");
static_assert(!std::has_virtual_destructor_v<RectangleAdapter>,
              "RectangleAdapter's one virtual operation is draw: it is final and never destroyed "
              "through a base, so its destructor is not virtual");
static_assert(std::is_final_v<RectangleAdapter>,
              "RectangleAdapter is final: nothing derives from it, so it is never destroyed as a "
              "base");
static_assert(sizeof(RectangleAdapter) == sizeof(Rectangle) + sizeof(LegacyRectangle),
              "RectangleAdapter adds no data: its corners are those of its LegacyRectangle part");

} // namespace

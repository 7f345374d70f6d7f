// The shape of the hierarchy is part of what the classes promise; these checks fail the build
// when it changes.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/can_old_draw.hpp"

#include <concepts>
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

// Whether T declares a draw of its own, public, with Rectangle's signature: one that overrides.
template <typename T>
concept DeclaresDrawAsRectangleDoes =
    requires { requires std::same_as<decltype(&T::draw), void (T::*)() const>; };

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
static_assert(!std::is_default_constructible_v<LegacyRectangle>,
              "a LegacyRectangle is made from its corners, and needs no default constructor: "
              "RectangleAdapter's constructor gives its legacy part the corners in its member "
              "initializer list, : LegacyRectangle{x, y, x + width, y + height}, before its body");

// The adapter.
static_assert(std::is_convertible_v<RectangleAdapter*, Rectangle*>,
              "a RectangleAdapter is a Rectangle to everyone: inherit Rectangle publicly");
static_assert(DeclaresDrawAsRectangleDoes<RectangleAdapter>,
              "RectangleAdapter overrides Rectangle's draw, public, with its very signature: "
              "void draw() const override. A draw without const is another function, which hides "
              "Rectangle's instead of overriding it; a private one cannot be called on an adapter");
static_assert(std::is_base_of_v<LegacyRectangle, RectangleAdapter>,
              "the class form of the pattern adapts by inheritance: RectangleAdapter derives from "
              "LegacyRectangle rather than holding one");
static_assert(!std::is_convertible_v<RectangleAdapter*, LegacyRectangle*>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately (not "
              "publicly), so that no code outside converts an adapter to it");
static_assert(!CanStaticCast<RectangleAdapter, LegacyRectangle>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately (not "
              "publicly), so that no static_cast outside reaches it");
#if !defined(_MSC_VER) || defined(__clang__)
// (Where it holds a LegacyRectangle instead, a dynamic_cast compiles, as a cross-cast between
// unrelated classes; the check above says what is wrong then.)
static_assert(!std::is_base_of_v<LegacyRectangle, RectangleAdapter> ||
                  !CanDynamicCast<RectangleAdapter, LegacyRectangle>,
              "LegacyRectangle is how the adapter works, not what it is: inherit it privately (not "
              "publicly), so that no dynamic_cast outside reaches it");
#endif
static_assert(!CanOldDraw<RectangleAdapter>,
              "clients draw an adapter through Rectangle only: oldDraw, the legacy interface, "
              "cannot be called on an adapter. LegacyRectangle is inherited privately, and no "
              "public using-declaration (using LegacyRectangle::oldDraw;) opens oldDraw again");
static_assert(!std::has_virtual_destructor_v<RectangleAdapter>,
              "RectangleAdapter's one virtual operation is draw: it is final and never destroyed "
              "through a base, so its destructor is not virtual");
static_assert(std::is_final_v<RectangleAdapter>,
              "RectangleAdapter is final: nothing derives from it, so it is never destroyed as a "
              "base");
static_assert(sizeof(RectangleAdapter) == sizeof(Rectangle) + sizeof(LegacyRectangle),
              "RectangleAdapter adds no data: its corners are those of its LegacyRectangle part");

} // namespace

#ifndef SHAPES_RECTANGLE_HPP
#define SHAPES_RECTANGLE_HPP

namespace shapes {

// What clients draw through. It only draws: it never owns a shape, so its destructor is protected
// and non-virtual, and `delete` through a Rectangle pointer does not compile. Copying is protected
// as well, so that a shape cannot be sliced down to its interface.
class Rectangle {
public:
    virtual void draw() const = 0;

protected:
    Rectangle() = default;
    Rectangle(const Rectangle&) = default;
    Rectangle(Rectangle&&) = default;
    Rectangle& operator=(const Rectangle&) = default;
    Rectangle& operator=(Rectangle&&) = default;
    ~Rectangle() = default;
};

} // namespace shapes

#endif

#ifndef TESTS_TOUR_OBJECT_FORM_ADAPTER_HPP
#define TESTS_TOUR_OBJECT_FORM_ADAPTER_HPP

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

// The object form of the pattern: the adapter holds a LegacyRectangle that already exists, rather
// than being one, and can be given another.
class ObjectFormAdapter final : public shapes::Rectangle {
public:
    explicit ObjectFormAdapter(const shapes::LegacyRectangle& adaptee) : adaptee_{&adaptee} {}

    void adapt(const shapes::LegacyRectangle& adaptee) { adaptee_ = &adaptee; }

    void draw() const override { adaptee_->oldDraw(); }

private:
    const shapes::LegacyRectangle* adaptee_;
};

#endif

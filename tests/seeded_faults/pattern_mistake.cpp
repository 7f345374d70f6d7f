// Each of the pattern's mistakes whose warning the project makes an error in every build with its
// warnings on, the README's test command too; MISTAKE_... chooses which. None of them may compile.
#if defined(MISTAKE_MISSING_OVERRIDE)
struct Shape {
    Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    virtual ~Shape() = default;
    virtual void draw() const {}
};
struct Square final : Shape {
    void draw() const {} // overrides, but does not say so
};
#elif defined(MISTAKE_INFINITE_RECURSION)
void draw(int times) {
    draw(times); // draw calling itself, without end
}
#elif defined(MISTAKE_DELETE_NON_VIRTUAL_DTOR)
struct Shape {
    virtual void draw() const {}
};
void drop(Shape* shape) {
    delete shape; // a Square, say, deleted through a base whose destructor is not virtual
}
#elif defined(MISTAKE_OVERLOADED_VIRTUAL)
struct Shape {
    virtual ~Shape() = default;
    virtual void draw() const {}
};
struct Square : Shape {
    virtual void draw(int side) const {} // hides Shape::draw rather than overriding it
};
#elif defined(MISTAKE_REORDER)
struct Corner {
    explicit Corner(int value) : y{value}, x{y} {} // x is made first, from a y not yet made
    int x;
    int y;
};
#endif

// What PATTERN.md's Known uses says of the standard library's adapters, checked: each takes the
// object form, holding what it adapts as the protected member that the standard names, which a
// derived class can reach.
#include "shapes/legacy_rectangle.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <queue>
#include <stack>
#include <type_traits>
#include <vector>

namespace {

// Each container adapter holds its container as `c`.
template <typename Adapter> struct ContainerOf : Adapter {
    [[nodiscard]] const auto& container() const { return this->c; }
};

static_assert(std::is_same_v<std::stack<int>::container_type, std::deque<int>>,
              "PATTERN.md says that std::stack adapts a std::deque by default");
static_assert(std::is_same_v<std::queue<int>::container_type, std::deque<int>>,
              "PATTERN.md says that std::queue adapts a std::deque by default");
static_assert(std::is_same_v<std::priority_queue<int>::container_type, std::vector<int>>,
              "PATTERN.md says that std::priority_queue adapts a std::vector by default");

TEST(ContainerAdapters, HoldTheContainerTheyAdaptAsTheirMemberC) {
    ContainerOf<std::stack<int>> stack;
    stack.push(1);
    stack.push(2);
    ContainerOf<std::queue<int>> queue;
    queue.push(1);
    queue.push(2);
    ContainerOf<std::priority_queue<int>> heap;
    heap.push(1);
    heap.push(2);

    EXPECT_EQ(stack.container(), (std::deque<int>{1, 2})) << "the stack's top is its back";
    EXPECT_EQ(queue.container(), (std::deque<int>{1, 2})) << "the queue's front is its front";
    EXPECT_EQ(heap.container().front(), 2) << "the heap's largest is its front";
}

// std::reverse_iterator holds the iterator it adapts as `current`.
struct ReversedOf : std::reverse_iterator<std::vector<int>::const_iterator> {
    using std::reverse_iterator<std::vector<int>::const_iterator>::reverse_iterator;
    [[nodiscard]] std::vector<int>::const_iterator held() const { return current; }
};

TEST(ReverseIterator, HoldsTheIteratorItAdaptsAsItsMemberCurrent) {
    const std::vector<int> numbers{1, 2, 3};
    const ReversedOf reversed{numbers.end()};

    EXPECT_EQ(reversed.held(), numbers.end());
    EXPECT_EQ(*reversed, 3) << "it reads the element before the one it holds";
}

// std::back_insert_iterator holds a pointer to the container it adapts as `container`.
struct BackInserterOf : std::back_insert_iterator<std::vector<int>> {
    using std::back_insert_iterator<std::vector<int>>::back_insert_iterator;
    [[nodiscard]] const std::vector<int>* held() const { return container; }
};

TEST(BackInsertIterator, HoldsAPointerToTheContainerItAdaptsAsItsMemberContainer) {
    constexpr int assigned = 7;
    std::vector<int> numbers;
    BackInserterOf inserter{numbers};

    *inserter = assigned;

    EXPECT_EQ(inserter.held(), &numbers);
    EXPECT_EQ(numbers, std::vector<int>{assigned}) << "an assignment through it is a push_back";
}

// std::mem_fn makes a member function callable as a function of its object.
TEST(MemFn, MakesOldDrawCallableAsAFunctionOfItsRectangle) {
    const CoutRecorder creation; // what the constructor writes, which is not this test's
    const shapes::LegacyRectangle legacy{120, 200, 180, 240};
    const CoutRecorder recorded;
    const auto draw = std::mem_fn(&shapes::LegacyRectangle::oldDraw);

    draw(legacy);

    const std::string says = "std::mem_fn(&LegacyRectangle::oldDraw) draws the rectangle "
                             "it is given, LegacyRectangle{120, 200, 180, 240}";
    EXPECT_EQ("LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n", recorded.text()) << says;
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

} // namespace

// What the README and MEMORY.md say runs, run: the object form of the pattern, the C-style cast
// that reaches the private base, and the layout of an adapter in memory. The cast is the one
// compiled on purpose in the whole project, so these tests are a target of their own (see
// CMakeLists.txt).
#include "object_form_adapter.hpp"
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;
using shapes::RectangleAdapter;

TEST(ObjectForm, DrawsTheLegacyRectangleItHoldsAndCanBeGivenAnother) {
    const CoutRecorder creation; // what the constructors write, which is not this test's
    const LegacyRectangle first{120, 200, 180, 240};
    const LegacyRectangle second{-5, 0, 3, -2};
    const CoutRecorder recorded;
    ObjectFormAdapter adapter{first};
    const Rectangle& rectangle = adapter;

    rectangle.draw();
    adapter.adapt(second);
    rectangle.draw();

    const std::vector<std::string> expected{"LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n",
                                            "LegacyRectangle:  oldDraw.  (-5,0) => (3,-2)\n"};
    const std::string says =
        "the object form's draw has the legacy rectangle it holds "
        "draw, LegacyRectangle{120, 200, 180, 240} and then the one it was given, "
        "LegacyRectangle{-5, 0, 3, -2}";
    EXPECT_EQ(CoutRecorder::joined(expected), recorded.text()) << says;
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

// A C-style cast ignores access control: on an adapter it converts to the private base, as a
// static_cast would if the base were public.
const LegacyRectangle* legacyPartOf(const RectangleAdapter& adapter) {
// MSVC warns of the conversion to an inaccessible base (C4243), which is what the README shows.
#if defined(_MSC_VER) && !defined(__clang__)
#pragma warning(push)
#pragma warning(disable : 4243)
#endif
    // the README's one C-style cast, on purpose.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast,modernize-avoid-c-style-cast)
    return (const LegacyRectangle*)&adapter;
#if defined(_MSC_VER) && !defined(__clang__)
#pragma warning(pop)
#endif
}

TEST(CStyleCast, ReachesTheLegacyPartOfAnAdapter) {
    const CoutRecorder recorded;
    const RectangleAdapter adapter{120, 200, 60, 40};

    legacyPartOf(adapter)->oldDraw();

    const std::vector<std::string> expected{
        "LegacyRectangle:  create.  (120,200) => (180,240)\n",
        "RectangleAdapter: create.  (120,200), width = 60, height = 40\n",
        "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n"};
    const std::string says =
        "a C-style cast reaches the legacy part of "
        "RectangleAdapter{120, 200, 60, 40}, whose oldDraw then writes its line";
    EXPECT_EQ(CoutRecorder::joined(expected), recorded.text()) << says;
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

std::uintptr_t address(const void* pointer) {
    return std::bit_cast<std::uintptr_t>(pointer);
}

// The object's bytes from `offset` on, as a T.
template <typename T, typename Object> T bytesAt(const Object& object, std::size_t offset) {
    const std::span<const std::byte> bytes = std::as_bytes(std::span{&object, 1});
    std::array<std::byte, sizeof(T)> piece{};
    const std::span<const std::byte> part = bytes.subspan(offset, sizeof(T));
    std::copy(part.begin(), part.end(), piece.begin());
    return std::bit_cast<T>(piece);
}

// What MEMORY.md shows, for the 64-bit ABIs: the Itanium C++ ABI
// of GCC and Clang, and MSVC's on x64. Decided at compile time, so that no compiler sees a
// condition that is always the same.
constexpr bool is64Bit = sizeof(void*) == sizeof(std::uint64_t);
constexpr const char* notA64BitAbi = "MEMORY.md shows the layouts of a 64-bit ABI";
constexpr std::size_t adapterSize = 24;
constexpr std::size_t interfaceOffset = 0; // where the vptr is, in either form
constexpr std::size_t legacyOffset = 8;    // where the corners start, each an int
constexpr std::size_t objectFormSize = 16;
constexpr std::size_t adapteeOffset = 8; // where the object form keeps its pointer
constexpr const char* memoryMdSays = "MEMORY.md shows this layout, and it no longer holds: "
                                     "update that section to what the compiler's dump shows. ";
constexpr const char* wrongCorners =
    "The layout is the one MEMORY.md shows, but these are not the corners of an adapter made "
    "with (120, 200, 60, 40): the pattern tests show which line is wrong, read their failures.";

// Where the adapter's LegacyRectangle part starts.
std::size_t legacyOffsetOf(const RectangleAdapter& adapter) {
    return address(legacyPartOf(adapter)) - address(&adapter);
}

void expectTheAdapterLayoutMemoryMdShows() {
    const CoutRecorder recorded; // keeps the adapters' lines out of the test's output
    const RectangleAdapter adapter{120, 200, 60, 40};
    const RectangleAdapter other{0, 0, 0, 0};
    const Rectangle& asInterface = adapter;

    EXPECT_EQ(sizeof(RectangleAdapter), adapterSize) << memoryMdSays << "Its size";
    EXPECT_EQ(address(&asInterface) - address(&adapter), interfaceOffset)
        << memoryMdSays << "The offset of its Rectangle part";
    EXPECT_EQ(legacyOffsetOf(adapter), legacyOffset)
        << memoryMdSays << "The offset of its LegacyRectangle part";
    // The vptr points to the class's virtual table: every adapter has the same one.
    EXPECT_EQ(bytesAt<std::uint64_t>(adapter, interfaceOffset),
              bytesAt<std::uint64_t>(other, interfaceOffset))
        << memoryMdSays << "The virtual table pointer at the Rectangle part's offset";
}

TEST(AdapterLayout, IsTheOneMemoryMdShows) {
    if constexpr (!is64Bit) {
        GTEST_SKIP() << notA64BitAbi;
    } else {
        expectTheAdapterLayoutMemoryMdShows();
    }
}

// Where the layout holds, corners that are not where it puts them are wrong values, not a layout
// that has moved; where it does not, the test above says so.
TEST(AdapterLayout, HasTheCornersWhereMemoryMdShows) {
    if constexpr (!is64Bit) {
        GTEST_SKIP() << notA64BitAbi;
    } else {
        const CoutRecorder recorded;
        const RectangleAdapter adapter{120, 200, 60, 40};
        if (sizeof(RectangleAdapter) != adapterSize || legacyOffsetOf(adapter) != legacyOffset) {
            GTEST_SKIP() << "the layout has moved, as AdapterLayout.IsTheOneMemoryMdShows says";
        }

        EXPECT_EQ((bytesAt<std::array<int, 4>>(adapter, legacyOffset)),
                  (std::array{120, 200, 180, 240}))
            << wrongCorners;
    }
}

TEST(ObjectFormLayout, IsTheOneMemoryMdShows) {
    if constexpr (!is64Bit) {
        GTEST_SKIP() << notA64BitAbi;
    } else {
        const CoutRecorder recorded;
        const LegacyRectangle adaptee{120, 200, 180, 240};
        const ObjectFormAdapter adapter{adaptee};
        const Rectangle& asInterface = adapter;

        // Its size first, since the pointer is read from the object's bytes.
        ASSERT_EQ(sizeof(ObjectFormAdapter), objectFormSize) << memoryMdSays << "Its size";
        EXPECT_EQ(address(&asInterface) - address(&adapter), interfaceOffset)
            << memoryMdSays << "The offset of its Rectangle part";
        EXPECT_EQ(bytesAt<std::uintptr_t>(adapter, adapteeOffset), address(&adaptee))
            << memoryMdSays << "The pointer to the LegacyRectangle it adapts";
    }
}

} // namespace

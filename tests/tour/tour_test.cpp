// What the README's tour says runs, run: the object form of the pattern, the C-style cast that
// reaches the private base, and the layout of an adapter in memory. The cast is the one compiled
// on purpose in the whole project, so these tests are a target of their own (see CMakeLists.txt).
#include "object_form_adapter.hpp"
#include "pattern/cout_recorder.hpp"
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;
using shapes::RectangleAdapter;

TEST(ObjectForm, DrawsTheLegacyRectangleItHoldsAndCanBeGivenAnother) {
    const LegacyRectangle first{120, 200, 180, 240};
    const LegacyRectangle second{-5, 0, 3, -2};
    const CoutRecorder recorded;
    ObjectFormAdapter adapter{first};
    const Rectangle& rectangle = adapter;

    rectangle.draw();
    adapter.adapt(second);
    rectangle.draw();

    EXPECT_TRUE(recorded.wrote({"LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n",
                                "LegacyRectangle:  oldDraw.  (-5,0) => (3,-2)\n"}));
}

// A C-style cast ignores access control: on an adapter it converts to the private base, as a
// static_cast would if the base were public.
const LegacyRectangle* legacyPartOf(const RectangleAdapter& adapter) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast,google-readability-casting): the tour.
    return (const LegacyRectangle*)&adapter;
}

TEST(CStyleCast, ReachesTheLegacyPartOfAnAdapter) {
    const CoutRecorder recorded;
    const RectangleAdapter adapter{120, 200, 60, 40};

    legacyPartOf(adapter)->oldDraw();

    EXPECT_TRUE(recorded.wrote({"LegacyRectangle:  create.  (120,200) => (180,240)\n",
                                "RectangleAdapter: create.  (120,200), width = 60, height = 40\n",
                                "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n"}));
}

std::uintptr_t address(const void* pointer) {
    return std::bit_cast<std::uintptr_t>(pointer);
}

// The object's bytes from `offset` on, as a T.
template <typename T> T bytesAt(const RectangleAdapter& adapter, std::size_t offset) {
    const std::span<const std::byte> bytes = std::as_bytes(std::span{&adapter, 1});
    std::array<std::byte, sizeof(T)> piece{};
    const std::span<const std::byte> part = bytes.subspan(offset, sizeof(T));
    std::copy(part.begin(), part.end(), piece.begin());
    return std::bit_cast<T>(piece);
}

// What README.md shows in "What an adapter is in memory", for the 64-bit ABIs: the Itanium C++ ABI
// of GCC and Clang, and MSVC's on x64.
constexpr std::size_t adapterSize = 24;
constexpr std::size_t interfaceOffset = 0; // where the vptr is
constexpr std::size_t legacyOffset = 8;    // where the corners start, each an int
constexpr const char* readmeSection =
    "README.md shows this layout in \"What an adapter is in memory\", and it no longer holds: "
    "update that section to what the compiler's dump shows. ";

TEST(AdapterLayout, IsTheOneTheReadmeShows) {
    if (sizeof(void*) != sizeof(std::uint64_t)) {
        GTEST_SKIP() << "the README shows the layout of a 64-bit ABI";
    }
    const CoutRecorder recorded; // keeps the adapters' lines out of the test's output
    const RectangleAdapter adapter{120, 200, 60, 40};
    const RectangleAdapter other{0, 0, 0, 0};

    EXPECT_EQ(sizeof(RectangleAdapter), adapterSize) << readmeSection << "Its size";
    const Rectangle& asInterface = adapter;
    EXPECT_EQ(address(&asInterface) - address(&adapter), interfaceOffset)
        << readmeSection << "The offset of its Rectangle part";
    EXPECT_EQ(address(legacyPartOf(adapter)) - address(&adapter), legacyOffset)
        << readmeSection << "The offset of its LegacyRectangle part";
    EXPECT_EQ((bytesAt<std::array<int, 4>>(adapter, legacyOffset)),
              (std::array{120, 200, 180, 240}))
        << readmeSection << "The four corners after the LegacyRectangle part's offset";
    // The vptr points to the class's virtual table: every adapter has the same one.
    EXPECT_EQ(bytesAt<std::uint64_t>(adapter, interfaceOffset),
              bytesAt<std::uint64_t>(other, interfaceOffset))
        << readmeSection << "The virtual table pointer at the Rectangle part's offset";
}

} // namespace

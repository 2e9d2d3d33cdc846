// Takes a value apart into its numbers, for the texts that show them.
#pragma once

#include "graph/Value.h"

#include <cstring>

namespace engine {

/// Calls `use` with a zero of the C++ type of an attribute type's numbers, and not at all for texts.
template <class Use>
void withNumberType(Vantor::AttributeType type, const Use& use)
{
    using Scalar = ElementLayout::Scalar;
    switch (layoutOf(type).scalar) {
    case Scalar::Bool: return use(bool{});
    case Scalar::Byte: return use(std::uint8_t{});
    case Scalar::Int: return use(int{});
    case Scalar::Long: return use(std::int64_t{});
    case Scalar::Float: return use(float{});
    case Scalar::Text:
    case Scalar::None: return;
    }
}

/// Calls `visit` with every component of every element, in the order of storage.
template <class Visit>
void forEachNumber(const Value& value, const Visit& visit)
{
    withNumberType(value.type(), [&](auto number) {
        const std::span<const std::byte> bytes = value.bytes();
        for (std::size_t offset = 0; offset < bytes.size(); offset += sizeof number) {
            std::memcpy(&number, &bytes[offset], sizeof number);
            visit(number);
        }
    });
}

} // namespace engine

/*
 * Writes splines as bytes, reads them back and checks that their lists fit together. Writing and
 * reading visit the lists through one function, so they agree on the order, which is part of the
 * format. Each list is a 64-bit length and then its raw elements, in the byte order of the
 * machine.
 */
#include "xgen/Splines.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace XGenSplineAPI {
namespace {

/// Stops at the first list for which `visit` answers false.
bool forEachList(auto& splines, auto visit)
{
    return visit(splines.infos) && visit(splines.positions) && visit(splines.widths) && visit(splines.texcoords) &&
           visit(splines.patchUvs) && visit(splines.velocities);
}

} // namespace

bool Splines::isConsistent() const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + kInfoStride <= infos.size(); i += kInfoStride) {
        // Splines must follow each other without a gap or overlap: after one of 3 vertices, the
        // next starts at 3.
        if (infos[i] != count)
            return false;
        count += infos[i + 1];
    }
    return positions.size() == count && widths.size() == count && texcoords.size() == count &&
           patchUvs.size() == count && (velocities.empty() || velocities.size() == count);
}

void Splines::write(std::ostream& out) const
{
    forEachList(*this, [&](const auto& list) {
        const std::uint64_t length = list.size();
        out.write(reinterpret_cast<const char*>(&length), sizeof length);
        return out.write(reinterpret_cast<const char*>(list.data()), length * sizeof list[0]).good();
    });
}

bool Splines::read(std::istream& in, std::size_t size)
{
    const auto take = [&](void* destination, std::size_t bytes) {
        if (bytes > size)
            return false;
        size -= bytes;
        return in.read(static_cast<char*>(destination), bytes).good();
    };
    const auto readList = [&](auto& list) {
        std::uint64_t length = 0;
        // Checked before the resize, so a corrupt length can't ask for more memory than the bytes
        // left would fill. With 40 bytes left, a list of 12-byte positions may have 3. Dividing
        // avoids the overflow of a product.
        if (!take(&length, sizeof length) || length > size / sizeof list[0])
            return false;
        list.resize(length);
        return take(list.data(), length * sizeof list[0]);
    };
    // Bytes left over count as a failure too.
    return forEachList(*this, readList) && size == 0 && isConsistent();
}

} // namespace XGenSplineAPI

/*
 * Picks the UV sets of a shape and copies their values and face-corner ids into one time sample of
 * the loader's UV data. `chooseUvSets` gives the names; `sampleUvs` takes them in that order, and
 * a `UvReader` fetches the values and the ids. The number of sets is shared by all samples, so a
 * set dropped in one sample is not read in the next.
 */
#include "translators/geometry/MeshUvs.h"

#include <maya/MFnMesh.h>

#include <algorithm>

using UVData = VantorLoader::UVData;

namespace {

/// Maya leaves out the corners that have no UV. The engine needs an id for each, so they get the first UV.
void correctUvData(MIntArray& uvIds, const MIntArray& uvCounts, const MIntArray& faceSizes, unsigned faceVertexCount)
{
    // Ids start at 0, so only the corners that have one need writing. Faces of 3 and 4 corners
    // with UV counts 0 and 4 and the ids 5, 6, 7, 8 become 0, 0, 0, 5, 6, 7, 8: `read` moves on by
    // the UV count, `write` by the face size.
    MIntArray corrected(faceVertexCount, 0);
    unsigned read = 0;
    unsigned write = 0;
    for (unsigned face = 0; face < faceSizes.length(); ++face) {
        for (int corner = 0; corner < std::min(uvCounts[face], faceSizes[face]); ++corner)
            corrected[write + corner] = uvIds[read + corner];
        read += uvCounts[face];
        write += faceSizes[face];
    }
    uvIds = std::move(corrected);
}

struct UvReader {
    const MFnMesh& mesh;
    const MIntArray& faceSizes;
    unsigned faceVertexCount;
    const SampleReport& report;

    MString object(const MString& setName) const { return report.object("UV set", setName); }

    bool readValues(const MString& name, UVData::UVSet& set) const
    {
        if (const MStatus status = mesh.getUVs(set.uValues, set.vValues, &name); !status) {
            if (faceSizes.length() > 0)
                reportWarning("Vantor: Error getting UV mapping of " + object(name) + ": ", status);
            return false;
        }
        if (set.uValues.length() == 0 || set.uValues.length() != set.vValues.length()) {
            return reportWarning("Vantor: Wrong UV data in " + object(name) +
                                 ": U-values cnt: " + set.uValues.length() + ", V-values cnt: " + set.vValues.length());
        }
        return true;
    }

    bool readIds(const MString& name, UVData::UVSet& set) const
    {
        MIntArray uvCounts;
        if (const MStatus status = mesh.getAssignedUVs(uvCounts, set.uvIds, &name); !status)
            return reportWarning("Vantor: Error getting assigned UVs of " + object(name) + ": ", status);
        if (set.uvIds.length() == 0)
            return reportWarning("Vantor: Wrong UV data in " + object(name) + ": UV-indices cnt: 0");
        // `correctUvData` looks up a count for each face, so the two arrays must be equally long
        // before it runs.
        if (uvCounts.length() != faceSizes.length()) {
            return reportWarning("Vantor: Wrong UV counts data in " + object(name) +
                                 ": UV-polygons cnt: " + uvCounts.length() + " (must be " + faceSizes.length() + ")");
        }
        if (set.uvIds.length() < faceVertexCount)
            correctUvData(set.uvIds, uvCounts, faceSizes, faceVertexCount);
        return true;
    }
};

} // namespace

MStringArray chooseUvSets(const MFnMesh& shape)
{
    MStringArray names;
    if (shape.numUVSets() == 0 || !shape.getUVSetNames(names) || names.length() == 0) {
        reportWarning("Vantor: Object " + inQuotes(shape.name()) + " has no UV sets.");
        return {};
    }

    MStringArray chosen;
    MString current;
    if (shape.getCurrentUVSetName(current) && current.length() > 0)
        chosen.append(current);
    // The current set went in first and is skipped here, so it isn't listed twice.
    for (const MString& name : names) {
        if (name != current && chosen.length() < UVData::kMaxSets)
            chosen.append(name);
    }
    return chosen;
}

void sampleUvs(const MFnMesh& mesh, const MStringArray& setNames, const MIntArray& faceSizes, unsigned faceVertexCount,
               const SampleReport& report, UVData& uvData, std::size_t index)
{
    const UvReader reader{mesh, faceSizes, faceVertexCount, report};
    for (const auto read : {&UvReader::readValues, &UvReader::readIds}) {
        for (unsigned set = 0; set < uvData.setCount; ++set) {
            // The loop sees the lowered count at once. If the third set has bad values, the count
            // falls to 1, and the second pass reads ids for the first set alone; if the first set
            // is bad, neither loop has anything left to do.
            if (!(reader.*read)(setNames[set], uvData.samples[index][set]))
                uvData.setCount = set == 0 ? 0 : 1;
        }
    }
}

/*
 * Holds a picture as bytes or as floats and changes its format, size and orientation. The type
 * decides which of the two vectors is filled; the other stays empty. Conversion and resizing both
 * take the pixels out as floats through values, work on those, and hand them to setValues, which
 * packs them for the current type. An image of unknown type has no pixels, and these operations
 * refuse it.
 */
#include <maya/MImage.h>

#include <algorithm>
#include <cmath>

namespace {

/// Resamples the middle one of three dimensions with a tent filter, which widens when the picture shrinks.
std::vector<float> resample(const std::vector<float>& source, std::size_t outer, int from, int to, std::size_t inner)
{
    if (from == to)
        return source;
    std::vector<float> result(outer * to * inner);
    const double step = double(from) / to;
    // A radius of at least 1 blends neighbours when enlarging; when shrinking it grows with the
    // step, so that no source pixel is skipped.
    const double radius = std::max(step, 1.0);
    std::vector<double> weights;
    for (int target = 0; target < to; ++target) {
        // Lines up pixel centres, not edges. From 4 pixels to 2 the step is 2, so target 0 has its
        // centre at 0.5 and takes pixels 0, 1 and 2 with weights 0.75, 0.75 and 0.25.
        const double centre = (target + 0.5) * step - 0.5;
        const int first = std::max(0, int(std::ceil(centre - radius)));
        double total = 0;
        weights.clear();
        for (int i = first; i < from && i < centre + radius; ++i)
            total += weights.emplace_back(1 - std::abs(i - centre) / radius);

        for (std::size_t line = 0; line < outer; ++line) {
            float* out = &result[(line * to + target) * inner];
            const float* in = &source[(line * from + first) * inner];
            for (const double weight : weights) {
                // Dividing by the sum keeps the brightness even at the borders, where part of the
                // tent falls outside the picture.
                const float share = float(weight / total);
                for (std::size_t i = 0; i < inner; ++i)
                    out[i] += share * *in++;
            }
        }
    }
    return result;
}

template <class T>
void reverseRows(std::vector<T>& values, std::size_t rows)
{
    // An empty vector gives a length of 0 and the swaps do nothing, so callers may pass both
    // vectors. The rows must not be 0.
    const std::size_t length = values.size() / rows;
    for (std::size_t y = 0; y < rows / 2; ++y) {
        T* row = values.data() + y * length;
        std::swap_ranges(row, row + length, values.data() + (rows - 1 - y) * length);
    }
}

bool isSoundSize(long long width, long long height)
{
    constexpr long long kMostPixels = 1LL << 28;
    // Dividing the limit avoids a product that could overflow; the test for a positive height
    // comes first and keeps the divisor from being 0.
    return width > 0 && height > 0 && width <= kMostPixels / height;
}

} // namespace

MStatus MImage::create(unsigned width, unsigned height, unsigned channels, MPixelType type)
{
    // Checked before any member changes, so a refused call leaves the old picture intact.
    if (!isSoundSize(width, height) || channels < 1 || channels > 4 || type == kUnknown)
        return MS::kInvalidParameter;
    m_width = width;
    m_height = height;
    m_channels = channels;
    m_type = type;
    const std::size_t count = std::size_t(width) * height * channels;
    m_bytes = std::vector<unsigned char>(type == kByte ? count : 0);
    m_floats = std::vector<float>(type == kFloat ? count : 0);
    return MS::kSuccess;
}

MStatus MImage::release()
{
    *this = MImage();
    return MS::kSuccess;
}

MStatus MImage::getSize(unsigned& width, unsigned& height) const
{
    width = m_width;
    height = m_height;
    return m_type == kUnknown ? MS::kFailure : MS::kSuccess;
}

MStatus MImage::setPixels(const unsigned char* pixels, unsigned width, unsigned height)
{
    // An image that already has channels keeps their number, and the pixels must match it;
    // otherwise four are expected.
    if (!pixels || !create(width, height, m_channels != 0 ? m_channels : 4, kByte))
        return MS::kInvalidParameter;
    std::copy_n(pixels, m_bytes.size(), m_bytes.begin());
    return MS::kSuccess;
}

MStatus MImage::setFloatPixels(const float* pixels, unsigned width, unsigned height, unsigned channels)
{
    if (!pixels || !create(width, height, channels, kFloat))
        return MS::kInvalidParameter;
    std::copy_n(pixels, m_floats.size(), m_floats.begin());
    return MS::kSuccess;
}

std::vector<float> MImage::values() const
{
    // Bytes come out as 0 to 255, not scaled to 0 to 1.
    return m_type == kFloat ? m_floats : std::vector<float>(m_bytes.begin(), m_bytes.end());
}

void MImage::setValues(std::vector<float> values)
{
    m_bytes = std::vector<unsigned char>(m_type == kByte ? values.size() : 0);
    // Rounds to the nearest byte and clamps: 99.6 gives 100, 300 gives 255, and negative values
    // and NaN give 0.
    for (std::size_t i = 0; i < m_bytes.size(); ++i)
        m_bytes[i] = values[i] > 0 ? static_cast<unsigned char>(std::min(values[i] + 0.5f, 255.0f)) : 0;
    m_floats = m_type == kFloat ? std::move(values) : std::vector<float>();
}

MStatus MImage::convertPixelFormat(MPixelType type, double scale, double offset)
{
    if (m_type == kUnknown || type == kUnknown)
        return MS::kFailure;
    std::vector<float> converted = values();
    for (float& value : converted)
        value = float(value * scale + offset);
    // The type changes between the two calls: values has to read the old format and setValues to
    // write the new one.
    m_type = type;
    setValues(std::move(converted));
    return MS::kSuccess;
}

MStatus MImage::resize(int width, int height, bool preserveAspectRatio)
{
    if (m_type == kUnknown)
        return MS::kFailure;
    // The second test covers the picture between the two passes, which has the new width but still
    // the old height.
    if (!isSoundSize(width, height) || !isSoundSize(width, m_height))
        return MS::kInvalidParameter;
    if (preserveAspectRatio) {
        // The smaller ratio makes the picture fit the box: 400 by 200 into 100 by 100 gives 100 by
        // 50.
        const double scale = std::min(double(width) / m_width, double(height) / m_height);
        width = std::max(1, int(std::lround(m_width * scale)));
        height = std::max(1, int(std::lround(m_height * scale)));
    }
    // The first pass treats each row as a line of pixels; the second treats the whole picture as
    // one line whose items are entire rows.
    const std::vector<float> rows = resample(values(), m_height, int(m_width), width, m_channels);
    setValues(resample(rows, 1, int(m_height), height, std::size_t(width) * m_channels));
    m_width = width;
    m_height = height;
    return MS::kSuccess;
}

MStatus MImage::verticalFlip()
{
    if (m_type == kUnknown)
        return MS::kFailure;
    reverseRows(m_bytes, m_height);
    reverseRows(m_floats, m_height);
    return MS::kSuccess;
}

// A picture in memory: bytes or floats, bottom row first, with no gaps between rows.
#pragma once

#include <maya/MString.h>

#include <vector>

class MImage {
public:
    enum MPixelType { kUnknown, kByte, kFloat };

    /// Black, with one to four channels.
    MStatus create(unsigned width, unsigned height, unsigned channels = 4, MPixelType type = kByte);
    MStatus release();

    /// Gives four channels, whatever the file has. `kUnknown` reads 8-bit files as bytes and the others as floats.
    /// A failure leaves the picture as it was.
    MStatus readFromFile(const MString& fileName, MPixelType type = kByte);
    /// `format` is a usual file extension.
    MStatus writeToFile(const MString& fileName, const MString& format = "iff") const;

    /// Fails for an empty picture.
    MStatus getSize(unsigned& width, unsigned& height) const;
    MPixelType pixelType() const { return m_type; }
    /// Bytes per pixel.
    unsigned depth() const { return m_channels * (m_type == kFloat ? sizeof(float) : 1); }

    /// Null unless the picture is of that type.
    unsigned char* pixels() const { return m_type == kByte ? m_bytes.data() : nullptr; }
    float* floatPixels() const { return m_type == kFloat ? m_floats.data() : nullptr; }
    /// These copy. Bytes come with as many channels as the picture has, or with four if it is empty.
    MStatus setPixels(const unsigned char* pixels, unsigned width, unsigned height);
    MStatus setFloatPixels(const float* pixels, unsigned width, unsigned height, unsigned channels = 4);

    /// Says in which order the channels are, RGBA or BGRA; it does not move them.
    void setRGBA(bool isRgba) { m_isRgba = isRgba; }
    bool isRGBA() const { return m_isRgba; }

    /// Each value becomes value * scale + offset; a byte is rounded and clamped.
    MStatus convertPixelFormat(MPixelType type, double scale = 1, double offset = 0);
    /// With `preserveAspectRatio` the picture becomes as large as fits into the given size.
    MStatus resize(int width, int height, bool preserveAspectRatio = true);
    MStatus verticalFlip();

private:
    std::vector<float> values() const;
    void setValues(std::vector<float> values);

    unsigned m_width = 0, m_height = 0, m_channels = 0;
    MPixelType m_type = kUnknown;
    bool m_isRgba = true;
    mutable std::vector<unsigned char> m_bytes;
    mutable std::vector<float> m_floats;
};

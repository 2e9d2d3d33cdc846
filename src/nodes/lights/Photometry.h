// What an IES file (IESNA LM-63) says about the distribution of a luminaire's light. Only the viewports use it: the
// engine is given the file itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace IESvis {

struct Photometry {
    enum class Type { B = 2, C = 3 };

    float candela(std::size_t horizontal, std::size_t vertical) const
    {
        return m_afCandelas[horizontal * m_afVAngles.size() + vertical];
    }

    Type m_eGonimetryType = Type::C;
    /// In degrees, each greater than the one before. Neither is empty. The horizontal angles begin at 0; those of type
    /// C end at 0, at 90 or from 180 to 360, or run from 90 to 270.
    std::vector<float> m_afVAngles, m_afHAngles;
    /// Without the file's multiplier.
    std::vector<float> m_afCandelas;
    /// Above 0.
    float m_fMaxCandela = 0;
};

/// Reports the first fault that it finds in the file.
std::optional<Photometry> readPhotometry(const std::string& path);

} // namespace IESvis

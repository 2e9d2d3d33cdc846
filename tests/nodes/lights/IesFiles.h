// Small IES files for tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct IesFile {
    std::string text() const
    {
        std::string text = header + "1 1000 2.5 " + std::to_string(vertical.size()) + " " +
                           std::to_string(horizontal.size()) + " " + std::to_string(type) + " 2 0 0 0\n1 1 60\n";
        for (const std::vector<double>* values : {&vertical, &horizontal, &candelas}) {
            for (const double value : *values)
                text += std::to_string(value) + " ";
            text += "\r\n";
        }
        return text;
    }

    std::string header = "IESNA:LM-63-2002\n[TEST] a downlight\nTILT=NONE\n";
    int type = 1;
    std::vector<double> vertical{0, 45, 90}, horizontal{0}, candelas{12.34, 6, 0};
};

/// Numbers as a maker's program prints them: one decimal, right-aligned, at most ten to a line.
inline std::string printedNumbers(const std::vector<double>& values, const std::string& newline = "\n")
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%8.1f", values[i]);
        text += number + std::string(i % 10 == 9 || i + 1 == values.size() ? newline : "");
    }
    return text;
}

/// Twice as deep at 60 degrees as straight down.
inline const IesFile kBatwing{.vertical = {0, 60, 90}, .candelas = {100, 400, 0}};

/// An LED wall grazer as its maker measures it: only the half from 90 to 270 degrees, which the plane through 90 and
/// 270 mirrors. It throws most light toward 270 (+X in the light's space), little toward 90.
inline const std::string kGrazer = R"(IESNA:LM-63-1995
[TEST] 24-0117
[TESTLAB] in-house goniophotometer
[MANUFAC] Acme Light Works
[LUMCAT] WG-12-830
[LUMINAIRE] LED wall grazer, asymmetric throw
[LAMPCAT] LED module 12W 3000K
[LAMP] 1 LED module, 980 lm
TILT=NONE
1 -1 1.0 7 5 1 2 0.060 0.300 0.045
1.0 1.0 12.5
   0.0  15.0  30.0  45.0  60.0  75.0  90.0
  90.0 135.0 180.0 225.0 270.0
   800.0   760.0   640.0   450.0   240.0    80.0
     0.0
   800.0   820.0   760.0   600.0   360.0   120.0
     5.0
   800.0   880.0   900.0   800.0   520.0   180.0
    10.0
   800.0   960.0  1080.0  1050.0   760.0   260.0
    15.0
   800.0  1020.0  1250.0  1300.0   980.0   340.0
    20.0
)";

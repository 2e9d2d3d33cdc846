// Small IES files for tests.
#pragma once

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

/// Twice as deep at 60 degrees as straight down.
inline const IesFile kBatwing{.vertical = {0, 60, 90}, .candelas = {100, 400, 0}};

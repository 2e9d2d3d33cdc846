// Where a camera's image plane lies on the rendered image, by Maya's rules for film fit and plane fit.
#pragma once

#include <optional>

struct ImagePlaneLayout {
    /// The picture on the render, in pixels. It may reach past the render's edges.
    struct Rectangle {
        long long left = 0, bottom = 0;
        int width = 0, height = 0;
    };

    /// Nothing when a fit is unknown, or the picture would be empty or too large to hold.
    std::optional<Rectangle> place(unsigned pictureWidth, unsigned pictureHeight) const;

    bool operator==(const ImagePlaneLayout&) const = default;

    // The camera's and the plane's attributes. Lengths are inches on the film.
    float apertureX = 0, apertureY = 0;
    int filmFit = 0;
    float sizeX = 0, sizeY = 0, offsetX = 0, offsetY = 0;
    int fit = 0;
    unsigned renderWidth = 0, renderHeight = 0;
};

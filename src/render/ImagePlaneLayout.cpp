/*
 * Works out which pixels of the render a picture covers. The film gate takes the render's aspect
 * and the plane the picture's, unless it is fitted to its size; the ratio of the two gives the
 * size in pixels, and that and the offset give the start. An unknown fit or unusable size gives no
 * rectangle.
 */
#include "render/ImagePlaneLayout.h"

#include "core/Numbers.h"

#include <maya/MFnCamera.h>

#include <cmath>

namespace {

enum PlaneFit { kFill, kBest, kHorizontal, kVertical, kToSize };

struct Extent {
    /// Gives it the aspect by changing one side.
    void fit(double aspect, bool keepWidth)
    {
        if (keepWidth)
            y = x / aspect;
        else
            x = y * aspect;
    }

    double x, y;
};

double rounded(double value)
{
    return std::floor(value + 0.5);
}

/// The render pixel on which the picture starts, along one axis.
long long startOf(double offset, double aperture, long long renderPixels, double size, long long picturePixels)
{
    const double pixelsPerInch = offset >= 0 ? double(renderPixels) / aperture : double(picturePixels) / size;
    return (renderPixels - picturePixels) / 2 + saturatingInt(rounded(offset * pixelsPerInch));
}

} // namespace

std::optional<ImagePlaneLayout::Rectangle> ImagePlaneLayout::place(unsigned pictureWidth, unsigned pictureHeight) const
{
    // As unsigned, a negative value turns huge, so one comparison checks both ends.
    if (unsigned(filmFit) > MFnCamera::kOverscanFilmFit || unsigned(fit) > kToSize)
        return std::nullopt;

    Extent film{apertureX, apertureY};
    const double renderAspect = double(renderWidth) / renderHeight;
    const int filmFitByWidth = renderAspect > film.x / film.y ? MFnCamera::kFillFilmFit : MFnCamera::kOverscanFilmFit;
    film.fit(renderAspect, filmFit == MFnCamera::kHorizontalFilmFit || filmFit == filmFitByWidth);

    Extent plane{sizeX, sizeY};
    const double pictureAspect = double(pictureWidth) / pictureHeight;
    // For a 3 by 2 plane and a square picture, fill keeps the width and gives 3 by 3, best keeps
    // the height and gives 2 by 2.
    const int fitByWidth = pictureAspect <= plane.x / plane.y ? kFill : kBest;
    if (fit != kToSize)
        plane.fit(pictureAspect, fit == kHorizontal || fit == fitByWidth);

    // A gigabyte of float pixels. NaN fails these comparisons, too.
    constexpr double kMostPixels = 1 << 26;
    // Checked before the casts below: with both sides at least 1 and their product bounded, each
    // fits an int.
    const double width = rounded(plane.x * renderWidth / film.x), height = rounded(plane.y * renderHeight / film.y);
    if (!(width >= 1 && height >= 1 && width * height <= kMostPixels))
        return std::nullopt;
    return Rectangle{startOf(offsetX, film.x, renderWidth, plane.x, int(width)),
                     startOf(offsetY, film.y, renderHeight, plane.y, int(height)), int(width), int(height)};
}

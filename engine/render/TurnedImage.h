#pragma once
// Private to the renderer.
#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"

namespace eng {

// The x range of a convex polygon (device pixels) along the line at height y. False when the line
// misses it.
bool spanAt(const std::vector<Point>& poly, double y, double& left, double& right);

// A turned (or otherwise transformed) image resampled into a scratch buffer of device pixels,
// bilinearly and with the same 7-bit weights and rounding pixman uses, but only along the spans
// of each row that the image and an optional convex clip polygon cover. Pixman's own affine path
// samples every pixel of the bounding box, several times slower; this is what keeps the page
// curl, whose images turn with the finger, within a frame.
struct TurnedImage {
    // Pixels something opaque drawn next will cover whole: those within `box` and within every
    // convex polygon (device pixels) by at least its margin. They are neither sampled nor drawn.
    struct Hidden {
        Bounds box;
        std::vector<std::vector<Point>> polygons;
        std::vector<double> margins;
    };

    // Runs of equal rows in an image: rows first[v] to last[v] hold the same pixels as row v (the
    // undefined top byte of RGB24 aside). Where a pixel's two source rows are one such run, its
    // resampling reads the one row: the same pixels, for half the work.
    struct RowRuns {
        std::vector<int32_t> first, last;
        static RowRuns of(const uint32_t* src, int srcWidth, int srcHeight, int stride, bool opaque);
    };

    // For tests: the kernels of 128-bit registers (and one pixel at a time) even where the
    // processor has 256-bit ones, or those again. Returns whether the wide ones now run.
    static bool useWideKernels(bool on);

    std::vector<uint32_t> pixels;             // width x height, premultiplied ARGB
    int x = 0, y = 0, width = 0, height = 0;  // where the buffer lies in device pixels

    // Resamples `src` (premultiplied ARGB32, or with `opaque` RGB24; `stride` bytes a row) through
    // `toDevice` (its pixels to device pixels), within `limit` (device pixels) and, when `clip`
    // has points, within that convex polygon (device pixels). False when nothing of it lies there.
    bool sample(const uint32_t* src, int srcWidth, int srcHeight, int stride, bool opaque,
                const Affine& toDevice, const Bounds& limit, const std::vector<Point>& clip,
                const Hidden* hidden = nullptr, const RowRuns* runs = nullptr);

    // The same resampling composited straight onto `dst` (premultiplied ARGB32 device pixels,
    // `dstStride` bytes a row) with pixman's OVER arithmetic, faded by `alpha`: no scratch
    // buffer to clear and composite again. Only for when no clip but `limit` is in force.
    bool drawOver(const uint32_t* src, int srcWidth, int srcHeight, int stride, bool opaque,
                  const Affine& toDevice, const Bounds& limit, double alpha, uint32_t* dst, int dstStride,
                  const Hidden* hidden = nullptr, const RowRuns* runs = nullptr);

    // Where the image would be resampled (x, y, width and height set as sample() sets them),
    // without resampling it. False when nothing of it lies within `limit`.
    bool place(int srcWidth, int srcHeight, const Affine& toDevice, const Bounds& limit);

    // drawOver() through a clip whose antialiased coverage of each pixel of place()'s rectangle is
    // given (A8, `coverageStride` bytes a row), composited as cairo composites a paint through
    // that clip: the coverage faded by `alpha` as cairo fades it, then pixman's IN and OVER. Only
    // pixels within the convex polygon `clip` (device pixels) can be covered; the rest are skipped.
    bool drawOverCovered(const uint32_t* src, int srcWidth, int srcHeight, int stride, bool opaque,
                         const Affine& toDevice, const Bounds& limit, const std::vector<Point>& clip,
                         const uint8_t* coverage, int coverageStride, double alpha, uint32_t* dst,
                         int dstStride, const Hidden* hidden = nullptr, const RowRuns* runs = nullptr);

  private:
    struct Covered {
        const uint8_t* data;
        int stride;
    };
    bool run(const uint32_t* src, int srcWidth, int srcHeight, int stride, bool opaque,
             const Affine& toDevice, const Bounds& limit, const std::vector<Point>& clip, double alpha,
             uint32_t* dst, int dstStride, Covered covered, const Hidden* hidden, const RowRuns* runs);
    std::vector<uint32_t> row_;  // one row's span, for drawOver
};

}  // namespace eng

#pragma once
// Private to the renderer: includes cairo.
#include <cairo.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/DecodeAhead.h"
#include "engine/render/ImageVariant.h"
#include "engine/render/TurnedImage.h"

namespace eng {

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
};

// The rectangle around the middle of an ARGB32 drawing in which every pixel is opaque (alpha 255),
// in its own pixels; empty when its middle is not.
PixelRect opaqueRect(cairo_surface_t* s);

// Decoded images, each file read once: PNG by the renderer's own decoder, other formats (JPEG)
// through libjpeg. A file that cannot be read is remembered as missing and reported once.
class ImageCache {
  public:
    struct Entry {
        cairo_surface_t* surface = nullptr;    // ARGB32 or RGB24; null when the file is missing
        cairo_surface_t* alphaMask = nullptr;  // A8 made from the grey levels, on first use as a mask
        double density = 1;
        Size points;  // size in content points
        // As a mask, known once its A8 is made: whether it is one white rectangle on black, and
        // that rectangle in points. Such a mask masks exactly as a clip to its rectangle does.
        bool maskIsRectangle = false;
        Bounds maskRectangle;
        // Its runs of equal rows, made the first time it is drawn turned, and where it is opaque,
        // found the first time it is drawn at its own size.
        std::optional<TurnedImage::RowRuns> rowRuns;
        std::optional<PixelRect> opaque;
        // A file sent ahead as a mask is decoded straight into its grey levels: its surface is
        // then its A8 (alphaMask too) and the image itself is made only if get() asks for it.
        bool maskOnly = false;
    };

    // A mask resampled once to device pixels for one scale, so that drawing it is a plain
    // untransformed composite. Where the mask is fully on (`solid`) its object is drawn straight;
    // only the band between that and `shown` (where it is not zero) needs the mask, so only that
    // band is kept: the rows above and below the solid part and the columns left and right of
    // it, each piece its own A8 surface. A scroll view's mask at a phone's scale keeps a tenth of
    // its pixels.
    struct Raster {
        struct Piece {
            PixelRect at;  // in the raster's pixels
            cairo_surface_t* a8 = nullptr;
        };
        int width = 0, height = 0;
        PixelRect shown, solid;
        std::vector<Piece> pieces;
        size_t bytes() const;
        // The whole raster as one A8 surface, for looking at it; the caller owns it.
        cairo_surface_t* whole() const;
        void release();
    };

    // An image resampled once to device pixels for one transform (its scale and turn) and one
    // sub-pixel offset, so that drawing it is a plain composite at a whole-pixel position (pixman's
    // fastest path). Its pixel (0, 0) lies (left, top) pixels from the whole pixel the image's
    // corner falls in.
    struct Picture {
        cairo_surface_t* surface = nullptr;
        int left = 0, top = 0;
        double phaseX = 0, phaseY = 0;  // where the corner lies within its pixel, 0..1
        size_t bytes = 0;
        long usedInFrame = 0;
        // Where every pixel of it is opaque, in its own pixels.
        PixelRect opaque;
        // Made ahead on a worker and not drawn yet: the frame that first draws it counts it as
        // made then, so that it makes and skips what it would have.
        mutable bool madeAhead = false;
    };
    // The linear part of the transform (image pixels to device pixels) and the offset a picture
    // is kept by, the offset in 1/128 of a pixel: pixman's bilinear weights are no finer than
    // that, so nearer offsets would give the same pixels.
    struct PictureKey {
        const Entry* entry = nullptr;
        double a = 1, b = 0, c = 0, d = 1;
        int phaseX = 0, phaseY = 0;
        auto operator<=>(const PictureKey&) const = default;
    };
    static constexpr int kPhaseSteps = 128;

    explicit ImageCache(std::string resourcesDir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void setContentScale(double s) { scale_ = s; }
    double contentScale() const { return scale_; }
    // The image, whole: a mask-only entry is decoded whole first.
    Entry& get(const std::string& path);
    // The entry as a mask needs it: its size, density, A8 and raster, its surface perhaps only
    // the A8.
    Entry& maskEntry(const std::string& path);
    // The entry when its file is decoded and taken already, else none: never decodes nor waits.
    Entry* decodedEntry(const std::string& path);
    // Begins decoding an image on a worker, for a get() to come; returns at once.
    void ahead(const std::string& path);
    // The same for an image that masks: the worker also makes its mask and the mask's raster at
    // the screen's scale, which an unscaled masked object is drawn at. Made here when the image
    // is decoded already.
    void aheadAsMask(const std::string& path);
    // The same for an image drawn where it is placed now: when its file is decoded already, a
    // worker makes its picture for that place, `cornerToDevice` taking its points (its corner at
    // 0, 0) to device pixels and `size` being its size in points. A frame that finds the image
    // elsewhere makes its own picture, as for any other.
    void aheadAsPicture(const std::string& path, const Affine& cornerToDevice, Size size);
    cairo_surface_t* maskOf(Entry& e);
    // The mask `e` scaled by (sx, sy) from its own pixels to device pixels; null when unreadable.
    const Raster* rasterOf(Entry& e, double sx, double sy);
    // The image `e` through `toDevice` (its own pixels to device pixels), its corner's offset within
    // a pixel taken from it; made when first asked for, null when unreadable.
    const Picture* pictureOf(Entry& e, const Affine& toDevice);
    // The same, only when already made.
    const Picture* keptPicture(const PictureKey& key);
    static PictureKey pictureKey(const Entry& e, const Affine& toDevice);
    // The picture of `surface` for `key` (its entry aside), made the one way both the frame and a
    // worker make it; no surface when it would be too big to keep.
    static Picture makePicture(cairo_surface_t* surface, const PictureKey& key);
    size_t pictureBytes() const { return pictureBytes_; }
    // Pictures kept at most, in bytes: past it the least recently drawn go first.
    static constexpr size_t kMaxPictureBytes = size_t(48) << 20;
    double greyAt(const std::string& path, Point p);
    // Between frames: past the memory bound, forgets every decoded image, so a long run that
    // has seen many pictures holds only those it shows next. Entries taken before are invalid.
    void trim();
    size_t bytes() const { return bytes_; }
    static constexpr size_t kMaxBytes = size_t(160) << 20;
    double alphaAt(const std::string& path, Point p);

  private:
    using RasterKey = std::tuple<const Entry*, double, double>;
    std::string fullPath(const std::string& path) const;
    // The scale a file sent as a mask is to be rastered at; 0 when it was not sent as one.
    double maskScaleOf(const std::string& file);
    // On the thread that decodes `file`: its mask and raster, when it was sent as a mask.
    void makeMaskAhead(const std::string& file, cairo_surface_t* surface);
    // The same, for a PNG sent as a mask, decoded straight into its A8, which it returns (with the
    // mask's facts and raster riding on it); null when it was not sent as one or the fast
    // decoder does not take it.
    cairo_surface_t* decodeMaskOnly(const std::string& file, const std::string& full);
    Entry unreadable_;  // what get() gives for an image that cannot be decoded after its mask was
    // Keeps a picture made, making room for it; unless `evenPastRoom`, false (and it freed) when
    // it does not fit.
    bool keepPicture(const PictureKey& key, Picture& p, bool evenPastRoom);
    // Keeps a raster made, within the bound on rasters.
    const Raster* keepRaster(const RasterKey& key, const Raster& r);
    const ImageVariant& variantOf(const std::string& path);
    Entry& install(const ImageVariant& v, cairo_surface_t* surface);

    std::string resourcesDir_;
    double scale_ = 2;
    std::map<std::string, Entry> files_;                           // by the file actually read
    std::map<std::pair<std::string, bool>, ImageVariant> chosen_;  // (path, double resolution) -> file
    std::map<RasterKey, Raster> rasters_;
    std::map<PictureKey, Picture> pictures_;
    size_t bytes_ = 0;  // decoded pixels held, masks and rasters included
    size_t pictureBytes_ = 0;
    long frame_ = 0;                           // counted by trim(), once a frame
    std::map<std::string, double> sentAhead_;  // file -> density, for those not taken yet
    // File -> the scale of its raster, for files sent ahead as masks; the workers read it, and
    // pictureWishes_, under this lock.
    std::mutex workerMapsMutex_;
    std::map<std::string, double> maskScales_;
    // Pictures of decoded images being made on a worker: by key, the job's name, and back.
    std::map<PictureKey, std::string> picturesAhead_;
    std::map<std::string, PictureKey> pictureJobs_;
    static PictureKey keyOfPlace(const Affine& cornerToDevice, Size size, cairo_surface_t* surface);
    // A picture that would be the image's own pixels, at their place: none is made.
    static bool isOwnPixels(const PictureKey& k) {
        return k.a == 1 && k.b == 0 && k.c == 0 && k.d == 1 && k.phaseX == 0 && k.phaseY == 0;
    }
    // On the thread that decodes `file`: the pictures asked for it before it was decoded.
    void makePicturesAhead(const std::string& file, cairo_surface_t* surface);
    // File -> the places (corner to device, size) pictures of it were asked for at before it was
    // decoded; the workers read it, under workerMapsMutex_.
    std::map<std::string, std::vector<std::pair<Affine, Size>>> pictureWishes_;
    // Takes a picture a worker made into the cache.
    void installPicture(const PictureKey& key, cairo_surface_t* surface, bool evenPastRoom);
    // Last, so it goes first: its workers stop before what they use goes.
    DecodeAhead ahead_;
    void dropPictures();
};

}  // namespace eng

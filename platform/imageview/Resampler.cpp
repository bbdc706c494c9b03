#include "platform/imageview/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace imageview {

namespace {

struct Kernel
{
    double support;
    double (*weight)(double);
};

double triangle(double x)
{
    x = std::fabs(x);
    return x < 1.0 ? 1.0 - x : 0.0;
}

double hermite(double x)
{
    x = std::fabs(x);
    return x < 1.0 ? (2.0 * x - 3.0) * x * x + 1.0 : 0.0;
}

double bell(double x)
{
    x = std::fabs(x);
    if (x < 0.5)
        return 0.75 - x * x;
    if (x < 1.5) {
        const double t = x - 1.5;
        return 0.5 * t * t;
    }
    return 0.0;
}

double bspline(double x)
{
    x = std::fabs(x);
    if (x < 1.0)
        return 0.5 * x * x * x - x * x + 2.0 / 3.0;
    if (x < 2.0) {
        const double t = 2.0 - x;
        return t * t * t / 6.0;
    }
    return 0.0;
}

double sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos3(double x)
{
    x = std::fabs(x);
    return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
}

double mitchell(double x)
{
    constexpr double B = 1.0 / 3.0;
    constexpr double C = 1.0 / 3.0;
    x = std::fabs(x);
    const double x2 = x * x;
    if (x < 1.0)
        return ((12 - 9 * B - 6 * C) * x * x2 + (-18 + 12 * B + 6 * C) * x2 + (6 - 2 * B)) / 6.0;
    if (x < 2.0)
        return ((-B - 6 * C) * x * x2 + (6 * B + 30 * C) * x2 + (-12 * B - 48 * C) * x + (8 * B + 24 * C))
            / 6.0;
    return 0.0;
}

Kernel kernelFor(TResampleFilter filter)
{
    switch (filter) {
    case TResampleFilter::rfHermite:
        return {1.0, hermite};
    case TResampleFilter::rfBell:
        return {1.5, bell};
    case TResampleFilter::rfBSpline:
        return {2.0, bspline};
    case TResampleFilter::rfLanczos3:
        return {3.0, lanczos3};
    case TResampleFilter::rfMitchell:
        return {2.0, mitchell};
    default:
        return {1.0, triangle};
    }
}

// Source taps and normalised weights of every target position on one axis;
// first is the first tap where the taps are neighbours, else -1.
struct Taps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> index;
    std::vector<float> weight;
    int stride = 0;
};

Taps makeTaps(int src, int dst, const Kernel &k)
{
    const double scale = double(dst) / double(src);
    // Shrinking widens the kernel so that every source pixel contributes.
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;
    const double support = k.support * stretch;
    Taps t;
    t.stride = int(std::ceil(support * 2.0)) + 2;
    t.first.resize(std::size_t(dst));
    t.count.resize(std::size_t(dst));
    t.index.assign(std::size_t(dst) * std::size_t(t.stride), 0);
    t.weight.assign(std::size_t(dst) * std::size_t(t.stride), 0.0f);
    for (int i = 0; i < dst; ++i) {
        const double centre = (i + 0.5) / scale - 0.5;
        const int lo = int(std::floor(centre - support));
        const int hi = int(std::ceil(centre + support));
        double sum = 0.0;
        int n = 0;
        const std::size_t base = std::size_t(i) * std::size_t(t.stride);
        for (int j = lo; j <= hi && n < t.stride; ++j) {
            const double w = k.weight((j - centre) / stretch);
            if (w == 0.0)
                continue;
            t.index[base + std::size_t(n)] = std::clamp(j, 0, src - 1);
            t.weight[base + std::size_t(n)] = float(w);
            sum += w;
            ++n;
        }
        if (n == 0 || sum == 0.0) {
            // A kernel with no tap here (cannot happen with these supports):
            // take the nearest pixel.
            t.index[base] = std::clamp(int(std::lround(centre)), 0, src - 1);
            t.weight[base] = 1.0f;
            n = 1;
            sum = 1.0;
        }
        bool neighbours = true;
        for (int m = 0; m < n; ++m) {
            t.weight[base + std::size_t(m)] = float(t.weight[base + std::size_t(m)] / sum);
            neighbours = neighbours && t.index[base + std::size_t(m)] == t.index[base] + m;
        }
        t.count[std::size_t(i)] = n;
        t.first[std::size_t(i)] = neighbours ? t.index[base] : -1;
    }
    return t;
}

QImage pickPixels(const QImage &src, int width, int height)
{
    QImage out(width, height, src.format());
    if (src.format() == QImage::Format_Mono || src.format() == QImage::Format_MonoLSB
        || src.format() == QImage::Format_Indexed8)
        out.setColorTable(src.colorTable());
    std::vector<int> xs(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        xs[std::size_t(x)] = std::min(src.width() - 1, int((x + 0.5) * src.width() / width));
    const bool indexed = src.depth() < 8 || src.format() == QImage::Format_Indexed8;
    const int bpp = src.depth() / 8;
    for (int y = 0; y < height; ++y) {
        const int sy = std::min(src.height() - 1, int((y + 0.5) * src.height() / height));
        if (indexed) {
            for (int x = 0; x < width; ++x)
                out.setPixel(x, y, uint(src.pixelIndex(xs[std::size_t(x)], sy)));
            continue;
        }
        const uchar *in = src.constScanLine(sy);
        uchar *row = out.scanLine(y);
        for (int x = 0; x < width; ++x)
            std::copy_n(in + xs[std::size_t(x)] * bpp, bpp, row + x * bpp);
    }
    return out;
}

// The four channels of a pixel side by side: each channel takes the same
// float operations in the same order as one at a time, so the sums are
// the same to the last bit, four at once.
using Channels = float __attribute__((vector_size(16)));

using Bytes = uchar __attribute__((vector_size(4)));

// A row of pixels as floats, each pixel converted once for all its taps.
// A 32-bit RGB row is read as Qt converts it to ARGB32: opaque.
void rowChannels(const uchar *in, int width, bool opaque, Channels *out)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(opaque ? int(0xff000000u) : 0);
    for (; x + 4 <= width; x += 4) {
        const __m128i bytes
            = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 4 * x)), alpha);
        const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
        out[x] = Channels(_mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)));
        out[x + 1] = Channels(_mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)));
        out[x + 2] = Channels(_mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)));
        out[x + 3] = Channels(_mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero)));
    }
#endif
    for (; x < width; ++x) {
        quint32 pixel;
        std::memcpy(&pixel, in + 4 * x, sizeof pixel);
        if (opaque)
            pixel |= 0xff000000u;
        Bytes b;
        std::memcpy(&b, &pixel, sizeof b);
        out[x] = __builtin_convertvector(b, Channels);
    }
}

// Clamped to 0..255 and rounded, as uchar(clamp(v, 0, 255) + 0.5) does.
void storeRow(const Channels *acc, std::size_t width, uchar *line)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 lo = _mm_setzero_ps(), hi = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    for (; i + 2 <= width; i += 2) {
        const auto rounded = [&](Channels v) {
            return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(__m128(v), lo), hi), half));
        };
        const __m128i words = _mm_packs_epi32(rounded(acc[i]), rounded(acc[i + 1]));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(line + 4 * i), _mm_packus_epi16(words, words));
    }
#endif
    for (; i < width; ++i)
        for (int c = 0; c < 4; ++c)
            line[4 * i + std::size_t(c)] = uchar(std::clamp(acc[i][c], 0.0f, 255.0f) + 0.5f);
}

// Target pixels side by side whose taps are neighbours with the same
// weights, as away from the borders of a shrink by a whole factor: their
// sums need no index and keep the weights in registers.
struct Span
{
    int begin, end;
    bool even;
};

constexpr int kMostEvenTaps = 12;

std::vector<Span> spansOf(const Taps &t)
{
    const auto even
        = [&t](int x) { return t.first[std::size_t(x)] >= 0 && t.count[std::size_t(x)] <= kMostEvenTaps; };
    const auto alike = [&t](int a, int b) {
        const int n = t.count[std::size_t(a)];
        return t.first[std::size_t(b)] >= 0 && t.count[std::size_t(b)] == n
            && std::equal(t.weight.begin() + std::ptrdiff_t(a) * t.stride,
                t.weight.begin() + std::ptrdiff_t(a) * t.stride + n,
                t.weight.begin() + std::ptrdiff_t(b) * t.stride);
    };
    std::vector<Span> spans;
    const int size = int(t.count.size());
    for (int x = 0; x < size;) {
        int end = x + 1;
        if (even(x))
            while (end < size && alike(x, end))
                ++end;
        // A few alike pixels gain nothing over the general sums.
        if (even(x) && end - x >= 4)
            spans.push_back({x, end, true});
        else if (!spans.empty() && !spans.back().even)
            spans.back().end = end;
        else
            spans.push_back({x, end, false});
        x = end;
    }
    return spans;
}

template <int N>
void evenSpan(const Taps &tx, const Span &span, const Channels *in, Channels *row)
{
    const float *weight = tx.weight.data() + std::size_t(span.begin) * std::size_t(tx.stride);
    Channels w[N];
    for (int m = 0; m < N; ++m)
        w[m] = Channels {weight[m], weight[m], weight[m], weight[m]};
    const auto source = [&](int x) { return in + tx.first[std::size_t(x)]; };
    int x = span.begin;
    for (; x + 4 <= span.end; x += 4) {
        const Channels *s0 = source(x), *s1 = source(x + 1), *s2 = source(x + 2), *s3 = source(x + 3);
        Channels a0 = {0, 0, 0, 0}, a1 = a0, a2 = a0, a3 = a0;
        for (int m = 0; m < N; ++m) {
            a0 += w[m] * s0[m];
            a1 += w[m] * s1[m];
            a2 += w[m] * s2[m];
            a3 += w[m] * s3[m];
        }
        row[x] = a0;
        row[x + 1] = a1;
        row[x + 2] = a2;
        row[x + 3] = a3;
    }
    for (; x < span.end; ++x) {
        const Channels *s = source(x);
        Channels a = {0, 0, 0, 0};
        for (int m = 0; m < N; ++m)
            a += w[m] * s[m];
        row[x] = a;
    }
}

template <int... N>
void evenSpanOf(int count, const Taps &tx, const Span &span, const Channels *in, Channels *row,
    std::integer_sequence<int, N...>)
{
    ((count == N + 1 ? evenSpan<N + 1>(tx, span, in, row) : void()), ...);
}

// Pixels of the horizontal pass with taps of their own. Four target pixels
// with the same number of taps are summed side by side: each sum waits on
// the one before, so one pixel at a time leaves the processor idle; every
// pixel still takes its taps in order.
void unevenSpan(const Taps &tx, const Span &span, const Channels *in, Channels *row)
{
    const int width = span.end;
    const auto indexOf = [&tx](int x) { return tx.index.data() + std::size_t(x) * std::size_t(tx.stride); };
    const auto weightOf = [&tx](int x) { return tx.weight.data() + std::size_t(x) * std::size_t(tx.stride); };
    const auto countOf = [&tx](int x) { return tx.count[std::size_t(x)]; };
    const auto single = [&](int x) {
        const int *index = indexOf(x);
        const float *weight = weightOf(x);
        Channels acc = {0, 0, 0, 0};
        for (int m = 0; m < countOf(x); ++m)
            acc += weight[m] * in[index[m]];
        row[x] = acc;
    };
    int x = span.begin;
    for (; x + 4 <= width; x += 4) {
        const int n = countOf(x);
        if (countOf(x + 1) != n || countOf(x + 2) != n || countOf(x + 3) != n) {
            for (int p = 0; p < 4; ++p)
                single(x + p);
            continue;
        }
        const int *i0 = indexOf(x), *i1 = indexOf(x + 1), *i2 = indexOf(x + 2), *i3 = indexOf(x + 3);
        const float *w0 = weightOf(x), *w1 = weightOf(x + 1), *w2 = weightOf(x + 2), *w3 = weightOf(x + 3);
        Channels a0 = {0, 0, 0, 0}, a1 = a0, a2 = a0, a3 = a0;
        for (int m = 0; m < n; ++m) {
            a0 += w0[m] * in[i0[m]];
            a1 += w1[m] * in[i1[m]];
            a2 += w2[m] * in[i2[m]];
            a3 += w3[m] * in[i3[m]];
        }
        row[x] = a0;
        row[x + 1] = a1;
        row[x + 2] = a2;
        row[x + 3] = a3;
    }
    for (; x < width; ++x)
        single(x);
}

// One row of the horizontal pass.
void horizontalPass(const Taps &tx, const std::vector<Span> &spans, const Channels *in, Channels *row)
{
    for (const Span &span : spans)
        if (span.even)
            evenSpanOf(tx.count[std::size_t(span.begin)], tx, span, in, row,
                std::make_integer_sequence<int, kMostEvenTaps>());
        else
            unevenSpan(tx, span, in, row);
}

// One target row of the vertical pass: each value sums its taps in order,
// in registers, two values side by side.
void verticalPass(
    const Channels *const *rows, const float *weight, int count, std::size_t width, Channels *acc)
{
    std::size_t i = 0;
    for (; i + 2 <= width; i += 2) {
        Channels a0 = {0, 0, 0, 0}, a1 = a0;
        for (int m = 0; m < count; ++m) {
            a0 += weight[m] * rows[m][i];
            a1 += weight[m] * rows[m][i + 1];
        }
        acc[i] = a0;
        acc[i + 1] = a1;
    }
    for (; i < width; ++i) {
        Channels a = {0, 0, 0, 0};
        for (int m = 0; m < count; ++m)
            a += weight[m] * rows[m][i];
        acc[i] = a;
    }
}

// The rows of the horizontal pass that the vertical taps of one target row
// can reach at once: the window the rows are kept in.
int rowWindow(const Taps &ty)
{
    int window = 1, reached = 0;
    for (std::size_t y = 0; y < ty.count.size(); ++y) {
        const int *index = ty.index.data() + y * std::size_t(ty.stride);
        const auto [lo, hi] = std::minmax_element(index, index + ty.count[y]);
        reached = std::max(reached, *hi);
        window = std::max(window, reached - *lo + 1);
    }
    return window;
}

QImage filterPixels(const QImage &picture, int width, int height, const Kernel &k)
{
    // 32-bit pictures are read in place; the rest is converted once.
    const bool rgb = picture.format() == QImage::Format_RGB32;
    const QImage src = rgb ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const int sw = src.width();
    const int sh = src.height();
    const Taps tx = makeTaps(sw, width, k);
    const Taps ty = makeTaps(sh, height, k);
    const std::vector<Span> spans = spansOf(tx);

    // The horizontal pass runs a row at a time as the vertical taps reach
    // it, into a window of rows that stays in the cache; each row is made
    // once and every value is written before it is read.
    const std::size_t midRow = std::size_t(width);
    const int window = rowWindow(ty);
    auto mid = std::make_unique_for_overwrite<Channels[]>(midRow * std::size_t(window));
    const auto midRowOf = [&](int y) { return mid.get() + std::size_t(y % window) * midRow; };
    std::vector<Channels> in(static_cast<std::size_t>(sw));
    int made = 0;
    const auto makeRow = [&](int y) {
        rowChannels(src.constScanLine(y), sw, rgb, in.data());
        horizontalPass(tx, spans, in.data(), midRowOf(y));
    };

    QImage out(width, height, rgb ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    std::vector<Channels> acc(midRow);
    std::vector<const Channels *> rows(std::size_t(ty.stride));
    for (int y = 0; y < height; ++y) {
        const std::size_t base = std::size_t(y) * std::size_t(ty.stride);
        const int *index = ty.index.data() + base;
        const int count = ty.count[std::size_t(y)];
        for (const int needed = *std::max_element(index, index + count); made <= needed; ++made)
            makeRow(made);
        for (int m = 0; m < count; ++m)
            rows[std::size_t(m)] = midRowOf(index[m]);
        verticalPass(rows.data(), ty.weight.data() + base, count, midRow, acc.data());
        storeRow(acc.data(), midRow, out.scanLine(y));
    }
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB)
        return out.convertToFormat(picture.format(), picture.colorTable(), Qt::ThresholdDither);
    return out.convertToFormat(picture.format());
}

} // namespace

TResampleFilter resampleFilterFromInt(int value)
{
    if (value < 0 || value > int(TResampleFilter::rfProjectWB))
        return TResampleFilter::rfNone;
    return TResampleFilter(value);
}

TResampleFilter effectiveFilter(TResampleFilter filter)
{
    switch (filter) {
    case TResampleFilter::rfFastLinear:
    case TResampleFilter::rfBilinear:
        return TResampleFilter::rfLinear;
    case TResampleFilter::rfBicubic:
        return TResampleFilter::rfMitchell;
    case TResampleFilter::rfProjectBW:
    case TResampleFilter::rfProjectWB:
        return TResampleFilter::rfTriangle;
    default:
        return filter;
    }
}

QImage resampled(const QImage &picture, int width, int height, TResampleFilter filter)
{
    if (width < 1 || height < 1)
        return {};
    if (picture.isNull())
        return {};
    filter = effectiveFilter(filter);
    if (filter == TResampleFilter::rfNone || filter == TResampleFilter::rfNearest)
        return pickPixels(picture, width, height);
    return filterPixels(picture, width, height, kernelFor(filter));
}

namespace {

// Qt's steps of a fast scale: 16.16 fixed point from the middle of the
// first pixel, clamped to the last one.
std::vector<int> fastSteps(int from, int to)
{
    const double scale = double(from) / to;
    const auto step = quint32(0x00010000 * scale);
    auto at = quint32(std::ceil(0.5 * scale * 65536) - 1);
    std::vector<int> picks(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i, at += step)
        picks[std::size_t(i)] = std::min(from - 1, int(at >> 16));
    return picks;
}

// The source line of picked row y, the last one past the end.
const uchar *pickedLine(const QImage &picture, const std::vector<int> &ys, int y)
{
    return picture.constScanLine(ys[std::min(std::size_t(y), ys.size() - 1)]);
}

// The picked pixels of one row of a 32-bit picture. The row picked next,
// when given, is fetched into the cache meanwhile: the rows lie apart, so
// the processor's own prefetching starts late on each.
void pickRow(const uchar *in, const std::vector<int> &xs, quint32 *out, const uchar *next = nullptr)
{
    const auto *pixels = reinterpret_cast<const quint32 *>(in);
    std::size_t x = 0;
#if defined(__SSE2__)
    if (next)
        for (; x + 8 <= xs.size(); x += 8) {
            _mm_prefetch(reinterpret_cast<const char *>(next) + 4 * std::size_t(xs[x]), _MM_HINT_T0);
            for (std::size_t i = x; i < x + 8; ++i)
                out[i] = pixels[xs[i]];
        }
#endif
    for (; x < xs.size(); ++x)
        out[x] = pixels[xs[x]];
}

// Qt's smooth halving: every channel the mean of a 2 x 2 block, rounded
// down, opaque.
void halveRows(const quint32 *top, const quint32 *bottom, int width, quint32 *out)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    for (; x + 2 <= width; x += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(top + 2 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bottom + 2 * x));
        const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
        const __m128i means = _mm_srli_epi16(pairs, 2);
        _mm_storel_epi64(
            reinterpret_cast<__m128i *>(out + x), _mm_or_si128(_mm_packus_epi16(means, zero), alpha));
    }
#endif
    for (; x < width; ++x) {
        const quint32 p[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
        const auto mean = [&p](int shift) {
            int sum = 0;
            for (const quint32 v : p)
                sum += int((v >> shift) & 0xff);
            return quint32(sum >> 2) << shift;
        };
        out[x] = 0xff000000u | mean(16) | mean(8) | mean(0);
    }
}

} // namespace

QImage fastScaled(const QImage &picture, QSize size)
{
    if (picture.format() != QImage::Format_RGB32 || size.isEmpty() || size.width() > picture.width()
        || size.height() > picture.height())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const std::vector<int> xs = fastSteps(picture.width(), size.width());
    const std::vector<int> ys = fastSteps(picture.height(), size.height());
    for (int y = 0; y < size.height(); ++y)
        pickRow(pickedLine(picture, ys, y), xs, reinterpret_cast<quint32 *>(out.scanLine(y)),
            pickedLine(picture, ys, y + 1));
    return out;
}

QImage fastScaledHalved(const QImage &picture, QSize size)
{
    const QSize twice = size * 2;
    if (picture.format() != QImage::Format_RGB32 || size.isEmpty() || twice.width() > picture.width()
        || twice.height() > picture.height())
        return fastScaled(picture, twice).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const std::vector<int> xs = fastSteps(picture.width(), twice.width());
    const std::vector<int> ys = fastSteps(picture.height(), twice.height());
    std::vector<quint32> top(xs.size()), bottom(xs.size());
    for (int y = 0; y < size.height(); ++y) {
        pickRow(pickedLine(picture, ys, 2 * y), xs, top.data(), pickedLine(picture, ys, 2 * y + 2));
        pickRow(pickedLine(picture, ys, 2 * y + 1), xs, bottom.data(), pickedLine(picture, ys, 2 * y + 3));
        halveRows(top.data(), bottom.data(), size.width(), reinterpret_cast<quint32 *>(out.scanLine(y)));
    }
    return out;
}

} // namespace imageview

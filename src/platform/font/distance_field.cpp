#include "platform/font/distance_field.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kFar = 1e20;

// Exact squared Euclidean distance transform of one row or column (Felzenszwalb and Huttenlocher):
// f holds the squared distances so far, n values `stride` apart; the lower envelope of the
// parabolas rooted at each sample replaces them.
void Transform1D(double* f, int n, int stride, std::vector<double>& copy, std::vector<int>& v,
                 std::vector<double>& z) {
    for (int i = 0; i < n; ++i) {
        copy[i] = f[i * stride];
    }
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        auto meet = [&](int r) {
            return ((copy[q] + double(q) * q) - (copy[r] + double(r) * r)) / (2.0 * (q - r));
        };
        double s = meet(v[k]);
        // z[0] is minus infinity, so k never drops below 0.
        while (s <= z[k]) {
            --k;
            s = meet(v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) {
            ++k;
        }
        const double d = q - v[k];
        f[q * stride] = d * d + copy[v[k]];
    }
}

void Transform2D(std::vector<double>& grid, int w, int h) {
    const int n = std::max(w, h);
    std::vector<double> copy(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < w; ++x) {
        Transform1D(grid.data() + x, h, w, copy, v, z);
    }
    for (int y = 0; y < h; ++y) {
        Transform1D(grid.data() + size_t(y) * w, w, 1, copy, v, z);
    }
}

}  // namespace

std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int pad,
                                   float spread) {
    const int w = width + 2 * pad;
    const int h = height + 2 * pad;
    if (w <= 0 || h <= 0) {
        return {};
    }
    // `toInside` is zero inside and holds the squared distance to the shape outside; `toOutside`
    // the reverse. A partly covered pixel seeds both with how far its edge lies from its centre.
    std::vector<double> toInside(size_t(w) * h, kFar), toOutside(size_t(w) * h, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double a = coverage[size_t(y) * pitch + x] / 255.0;
            const size_t i = size_t(y + pad) * w + (x + pad);
            if (a >= 1) {
                toInside[i] = 0;
                toOutside[i] = kFar;
            } else if (a > 0) {
                const double d = 0.5 - a;
                toInside[i] = d > 0 ? d * d : 0;
                toOutside[i] = d < 0 ? d * d : 0;
            }
        }
    }
    Transform2D(toInside, w, h);
    Transform2D(toOutside, w, h);
    std::vector<uint8_t> out(size_t(w) * h);
    for (size_t i = 0; i < out.size(); ++i) {
        const double d = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        const double value = std::clamp(0.5 + d / (2.0 * spread), 0.0, 1.0);
        out[i] = static_cast<uint8_t>(std::lround(value * 255));
    }
    return out;
}

}  // namespace platform

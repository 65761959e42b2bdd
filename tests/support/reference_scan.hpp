#pragma once

// The distance as the plain grid scan finds it: every grid angle from 0 to 180 degrees in steps
// of pi/200000, the smallest |c - cos(theta_i)| winning, the smaller index on a tie. Kept beside
// the tests and benchmarks as the reference the fast method must agree with.

#include "core/geo/locator.hpp"

#include <cmath>
#include <vector>

namespace vardex::reference {

inline constexpr int kGridSteps = 100000;
inline constexpr int kLastIndex = 2 * kGridSteps;

inline double grid_angle(int i) {
    return ((kPi / 2) * i) / kGridSteps;
}

inline double kilometres_per_radian(LatLon received, LatLon own) {
    return (0.56 * std::sin(own.latitude + received.latitude - kPi / 2) + 111.1451) * (180 / kPi);
}

inline double central_cosine(LatLon received, LatLon own) {
    return std::sin(received.latitude) * std::sin(own.latitude) +
           std::cos(own.latitude) * std::cos(received.latitude) *
               std::cos(received.longitude - own.longitude);
}

// The scan index for the cosine c, over a table of cos(theta_i). The scan keeps the first index
// whose difference is below every earlier one and below pi/2: that is the first index holding the
// smallest difference. Two passes over the table find it (the first one vectorises).
inline int scan_index(double c, const std::vector<double>& cosines) {
    const double* t = cosines.data();
    double smallest = kPi / 2;
#pragma omp simd reduction(min : smallest)
    for (int i = 0; i <= kLastIndex; ++i) {
        const double d = std::fabs(c - t[i]);
        smallest = d < smallest ? d : smallest;
    }
    for (int i = 0; i <= kLastIndex; ++i) {
        if (std::fabs(c - t[i]) == smallest) {
            return i;
        }
    }
    return 0;
}

inline const std::vector<double>& cosine_table() {
    static const std::vector<double> table = [] {
        std::vector<double> t(kLastIndex + 1);
        for (int i = 0; i <= kLastIndex; ++i) {
            t[static_cast<std::size_t>(i)] = std::cos(grid_angle(i));
        }
        return t;
    }();
    return table;
}

// The plain scan: one cosine per grid point, the reference the fast table must agree with.
inline double transform_scan(LatLon received, LatLon own) {
    const double c = central_cosine(received, own);
    double best = kPi / 2;
    int index = 0;
    for (int i = 0; i <= kLastIndex; ++i) {
        const double d = std::fabs(c - std::cos(grid_angle(i)));
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return std::floor(grid_angle(index) * kilometres_per_radian(received, own));
}

// The same scan over the precomputed cosine table (the values are identical, only faster).
inline double transform_table_scan(LatLon received, LatLon own) {
    const int index = scan_index(central_cosine(received, own), cosine_table());
    return std::floor(grid_angle(index) * kilometres_per_radian(received, own));
}

} // namespace vardex::reference

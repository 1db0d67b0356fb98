#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench_support {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value below which the fraction of the values lies (0.5: the median, 0.99: p99); the
// values are reordered. 0 for none.
template <typename T> T percentile(std::vector<T> &values, double fraction)
{
    if (values.empty())
        return T();
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace bench_support

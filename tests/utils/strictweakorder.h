#pragma once
// Checks that a comparison is a strict weak order over a set of values.

#include <string>
#include <vector>

namespace utilstest
{

// Checks irreflexivity, asymmetry, transitivity and transitive incomparability of a
// "less" matrix; the first broken rule, or empty.
inline std::string brokenRule(const std::vector<std::vector<bool>>& less)
{
    const size_t n = less.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (less[i][i])
            return "irreflexive at " + std::to_string(i);
        for (size_t j = 0; j < n; ++j)
        {
            if (less[i][j] && less[j][i])
                return "asymmetric at " + std::to_string(i) + "," + std::to_string(j);
            for (size_t k = 0; k < n; ++k)
            {
                if (less[i][j] && less[j][k] && !less[i][k])
                    return "transitive at " + std::to_string(i) + "," + std::to_string(j) + "," +
                           std::to_string(k);
                const bool eqIJ = !less[i][j] && !less[j][i];
                const bool eqJK = !less[j][k] && !less[k][j];
                const bool eqIK = !less[i][k] && !less[k][i];
                if (eqIJ && eqJK && !eqIK)
                    return "incomparability at " + std::to_string(i) + "," + std::to_string(j) + "," +
                           std::to_string(k);
            }
        }
    }
    return std::string();
}

// The first broken rule of the comparison over the values, or empty.
template <typename T, typename Less> std::string brokenRuleOf(const std::vector<T>& values, const Less& less)
{
    std::vector<std::vector<bool>> matrix(values.size(), std::vector<bool>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = 0; j < values.size(); ++j)
            matrix[i][j] = less(values[i], values[j]);
    return brokenRule(matrix);
}

} // namespace utilstest

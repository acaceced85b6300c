/*
 * Sorts moves in place, most useful first. IntroSort splits large ranges around a pivot, leaves
 * ranges of up to 16 to simpler sorts, and turns to HeapSort when the splits go too deep. The sort
 * is not stable: the order of equally useful moves follows from the exact steps, so a new
 * threshold or pivot choice can change it. Ranges include both lo and hi.
 */
#include "rules/UsefulnessSort.h"

#include <utility>

namespace tenfold {
namespace {

constexpr int kInsertionSortThreshold = 16;

// The comparison of a descending order: negative when a is more useful than b.
int Compare(const Move& a, const Move& b) {
    if (a.Usefulness == b.Usefulness) {
        return 0;
    }
    return b.Usefulness < a.Usefulness ? -1 : 1;
}

// Greater means later in the order, so the more useful move ends up at a.
void SwapIfGreater(std::span<Move> keys, int a, int b) {
    if (a != b && Compare(keys[a], keys[b]) > 0) {
        std::swap(keys[a], keys[b]);
    }
}

void Swap(std::span<Move> keys, int a, int b) {
    if (a != b) {
        std::swap(keys[a], keys[b]);
    }
}

void InsertionSort(std::span<Move> keys, int lo, int hi) {
    for (int i = lo; i < hi; ++i) {
        int j = i;
        Move t = std::move(keys[i + 1]);
        while (j >= lo && Compare(t, keys[j]) < 0) {
            keys[j + 1] = std::move(keys[j]);
            --j;
        }
        keys[j + 1] = std::move(t);
    }
}

// Heap positions count from 1, so position i lies at lo + i - 1 and its children at 2i and 2i + 1.
// The least useful move rises to the root, from where HeapSort sends it to the end.
void DownHeap(std::span<Move> keys, int i, int n, int lo) {
    Move d = std::move(keys[lo + i - 1]);
    while (i <= n / 2) {
        int child = 2 * i;
        if (child < n && Compare(keys[lo + child - 1], keys[lo + child]) < 0) {
            ++child;
        }
        if (!(Compare(d, keys[lo + child - 1]) < 0)) {
            break;
        }
        keys[lo + i - 1] = std::move(keys[lo + child - 1]);
        i = child;
    }
    keys[lo + i - 1] = std::move(d);
}

void HeapSort(std::span<Move> keys, int lo, int hi) {
    const int n = hi - lo + 1;
    for (int i = n / 2; i >= 1; --i) {
        DownHeap(keys, i, n, lo);
    }
    for (int i = n; i > 1; --i) {
        Swap(keys, lo, lo + i - 1);
        DownHeap(keys, 1, i - 1, lo);
    }
}

int PickPivotAndPartition(std::span<Move> keys, int lo, int hi) {
    const int middle = lo + (hi - lo) / 2;
    // Orders the three samples: 3, 9, 5 become 9, 5, 3, and the pivot is 5. The outer two, and the
    // pivot parked at hi - 1, stop the scans below, which have no bounds check.
    SwapIfGreater(keys, lo, middle);
    SwapIfGreater(keys, lo, hi);
    SwapIfGreater(keys, middle, hi);
    const int pivot = keys[middle].Usefulness;
    Swap(keys, middle, hi - 1);
    int left = lo;
    int right = hi - 1;
    while (left < right) {
        while (keys[++left].Usefulness > pivot) {
        }
        while (pivot > keys[--right].Usefulness) {
        }
        if (left >= right) {
            break;
        }
        Swap(keys, left, right);
    }
    Swap(keys, left, hi - 1);
    return left;
}

void IntroSort(std::span<Move> keys, int lo, int hi, int depthLimit) {
    while (hi > lo) {
        const int partitionSize = hi - lo + 1;
        if (partitionSize <= kInsertionSortThreshold) {
            if (partitionSize == 2) {
                SwapIfGreater(keys, lo, hi);
                return;
            }
            if (partitionSize == 3) {
                SwapIfGreater(keys, lo, hi - 1);
                SwapIfGreater(keys, lo, hi);
                SwapIfGreater(keys, hi - 1, hi);
                return;
            }
            InsertionSort(keys, lo, hi);
            return;
        }
        if (depthLimit == 0) {
            HeapSort(keys, lo, hi);
            return;
        }
        --depthLimit;
        const int p = PickPivotAndPartition(keys, lo, hi);
        // Recurses into the right part only; the loop goes on with the left.
        IntroSort(keys, p + 1, hi, depthLimit);
        hi = p - 1;
    }
}

int FloorLog2PlusOne(int n) {
    int result = 0;
    while (n >= 1) {
        ++result;
        n /= 2;
    }
    return result;
}

}  // namespace

void UsefulnessSort::Sort(std::span<Move> moves) {
    const int size = static_cast<int>(moves.size());
    if (size < 2) {
        return;
    }
    // 100 moves have 7 binary digits, which allows 14 levels of splits.
    IntroSort(moves, 0, size - 1, 2 * FloorLog2PlusOne(size));
}

}  // namespace tenfold

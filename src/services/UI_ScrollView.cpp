/*
 * Shows a long list through a few recycled row views. Setting the count or scrolling leads to
 * Refresh, which creates missing views, works out which rows are near the viewport, and rebinds
 * just the views whose rows have left it. _rows and _shown run in parallel: entry i of _shown is
 * the row that view i displays.
 */
#include "services/UI_ScrollView.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

UI_ScrollView::UI_ScrollView(ScrollView& view, float rowHeight, RowFactory factory)
    : _view(view), _rowHeight(std::max(1.0f, rowHeight)), _factory(std::move(factory)) {
    _view.onScrolled = [this](float) { Refresh(); };
}

UI_ScrollView::~UI_ScrollView() { _view.onScrolled = nullptr; }

void UI_ScrollView::SetRowCount(int count) {
    _rowCount = std::max(0, count);
    _view.SetContentHeight(_rowHeight * static_cast<float>(_rowCount));
    // Forgetting the shown rows makes Refresh call SetIndex for each visible one, so rows pick up
    // changed data even at the same index.
    std::fill(_shown.begin(), _shown.end(), -1);
    Refresh();
}

void UI_ScrollView::ScrollToRow(int row) { _view.SetScrollOffset(_rowHeight * static_cast<float>(row)); }

void UI_ScrollView::EnsureViews() {
    // A viewport 450 high with rows of 100 needs 5 views, plus 2 spare. Views are added when it
    // grows and kept when it shrinks.
    const auto needed = static_cast<std::size_t>(std::ceil(_view.RectSize().y / _rowHeight)) + 2;
    while (_rows.size() < needed) {
        auto row = _factory(_view.Content());
        UINode& node = row->RowNode();
        node.SetAnchors({0, 1}, {1, 1});
        node.SetPivot({0.5f, 1.0f});
        node.SetSizeDelta({0, _rowHeight});
        _rows.push_back(std::move(row));
        _shown.push_back(-1);
    }
}

void UI_ScrollView::Refresh() {
    EnsureViews();
    // Starts one row above the viewport: with rows of 100, offset 250 gives row 1, and offset 0 is
    // held at row 0.
    const int first = std::max(0, static_cast<int>(std::floor(_view.ScrollOffset() / _rowHeight)) - 1);
    // Each visible row keeps the view that showed it before, so only rows coming into sight are rebound.
    std::vector<bool> taken(_rows.size(), false);
    std::vector<int> wanted;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const int row = first + static_cast<int>(i);
        if (row < _rowCount) {
            wanted.push_back(row);
        }
    }
    std::vector<int> unplaced;
    for (int row : wanted) {
        auto it = std::find(_shown.begin(), _shown.end(), row);
        if (it != _shown.end()) {
            taken[static_cast<std::size_t>(it - _shown.begin())] = true;
        } else {
            unplaced.push_back(row);
        }
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        if (unplaced.empty()) {
            // No row is left for this view, as near the end of the data or in a short list.
            _shown[i] = -1;
            _rows[i]->RowNode().SetActive(false);
            continue;
        }
        _shown[i] = unplaced.back();
        unplaced.pop_back();
        _rows[i]->RowNode().SetActive(true);
        _rows[i]->SetIndex(_shown[i]);
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_shown[i] >= 0) {
            // Rows hang from the top of the content, so row 3 at height 100 sits at -300.
            _rows[i]->RowNode().SetAnchoredPosition({0, -_rowHeight * static_cast<float>(_shown[i])});
        }
    }
}

}  // namespace tenfold

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ScrollView.h"

namespace tenfold {

// One row of an endless list; told which row of the data it shows each time it is reused.
class UI_ScrollRow {
public:
    virtual ~UI_ScrollRow() = default;
    virtual UINode& RowNode() = 0;
    virtual void SetIndex(int row) = 0;
};

// A list of many rows with only enough row views for the viewport (and one spare above and below); views are
// recycled while scrolling and told their new row through SetIndex.
class UI_ScrollView {
public:
    using RowFactory = std::function<std::unique_ptr<UI_ScrollRow>(UINode& content)>;

    UI_ScrollView(ScrollView& view, float rowHeight, RowFactory factory);
    UI_ScrollView(const UI_ScrollView&) = delete;
    UI_ScrollView& operator=(const UI_ScrollView&) = delete;
    ~UI_ScrollView();

    void SetRowCount(int count);
    int RowCount() const { return _rowCount; }
    // Places the row views for the current offset, telling each that changed row its new index.
    void Refresh();
    void ScrollToRow(int row);

    std::size_t ViewCount() const { return _rows.size(); }
    // The row a view shows, or -1 while it is not used.
    int ShownRow(std::size_t view) const { return _shown[view]; }

private:
    void EnsureViews();

    ScrollView& _view;
    float _rowHeight;
    RowFactory _factory;
    std::vector<std::unique_ptr<UI_ScrollRow>> _rows;
    std::vector<int> _shown;
    int _rowCount = 0;
};

}  // namespace tenfold

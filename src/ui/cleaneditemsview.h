#pragma once

#include "ui/reportlistview.h"

namespace moravel {

// The list of cleaned items `lvCleaned`.
class CleanedItemsView final : public ReportListView {
    Q_OBJECT

public:
    explicit CleanedItemsView(QWidget* parent = nullptr);

    // The column widths for the list's client width (`resizeLogLv`): the action and the
    // cleaning date as wide as their widest text, the rest to the name and the type, five parts
    // to three.
    void resizeLogLv();

protected:
    QList<ColumnFit> measureColumns() const override;
};

} // namespace moravel

#pragma once
// The information browser (not modal) and the properties dialog (modal). They are created at
// start with the other windows; their controls are built in later steps.

#include <QDialog>
#include <QWidget>

namespace info {

class TinformationsForm : public QWidget {
    Q_OBJECT
public:
    explicit TinformationsForm(QWidget* parent = nullptr);
};

class Tegenskabsform : public QDialog {
    Q_OBJECT
public:
    explicit Tegenskabsform(QWidget* parent = nullptr);
};

} // namespace info

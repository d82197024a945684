// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A framed grey container with a one-pixel bevel, used to group controls on the game window.
// A raised panel stands out of the window; an inset one is sunk into its container, as a status
// field is.
class Panel3D : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr);

    void SetBevel(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel Outer = Bevel::Raised;
};

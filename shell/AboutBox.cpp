/*
 * Builds a small dialog of fixed size with the program's name and version in enlarged bold type
 * and an OK button that accepts it. Positions are in twips, and the labels and button belong to
 * the dialog as their parent.
 */
#include "shell/AboutBox.h"

#include "core/Names.h"
#include "core/Program.h"
#include "platform/PlaceDialog.h"
#include "platform/Twips.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(WindowContext& ctx, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName::AboutBox);
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(Twips::size(5400, 2400));

    auto* title = new QLabel(Program::nameWithVersion(), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(Twips::rect(240, 360, 4920, 720));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("AboutOK"));
    ok->setDefault(true);
    // Centred: 2100 twips on either side of the 1200 wide button make the window's 5400.
    ok->setGeometry(Twips::rect(2100, 1560, 1200, 480));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    placeDialog(this, WindowName::AboutBox, ctx);
}

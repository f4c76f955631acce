#include "platform/AMsgbox.h"

#include "core/Messages.h"
#include "core/Names.h"
#include "core/SharedState.h"
#include "platform/Twips.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AMsgbox::AMsgbox(const SharedState& state, QDate today, QWidget* parent)
    : QDialog(parent)
    , TextMsg(new QPlainTextEdit(this))
    , AMsgExit(new QPushButton(QStringLiteral("E&xit"), this))
{
    setObjectName(WindowName::AMsgbox);
    setWindowTitle(QStringLiteral("Help"));
    setModal(true);

    TextMsg->setObjectName(QStringLiteral("TextMsg"));
    TextMsg->setReadOnly(true);
    TextMsg->setPlainText(Messages::messageText(state, today));
    TextMsg->setMinimumSize(Twips::size(4200, 1500));

    AMsgExit->setObjectName(QStringLiteral("AMsgExit"));
    AMsgExit->setDefault(true);
    connect(AMsgExit, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AMsgExit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextMsg);
    layout->addLayout(buttons);

    AMsgExit->setFocus();
}

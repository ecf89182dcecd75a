#pragma once

#include "services/messages.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <initializer_list>

namespace numora {

// Test double: records every box in order and answers from a queue (Ok once it is empty).
//   ScriptedMessages boxes;
//   setMessages(&boxes);
//   boxes.queue(MsgAnswer::Cancel);
class ScriptedMessages : public Messages
{
public:
    void queue(MsgAnswer answer);
    void queue(std::initializer_list<MsgAnswer> answers);

    const QList<ShownMessage> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear();

protected:
    MsgAnswer showBox(const QString &text, MsgButtons buttons, const QString &title, MsgIcon icon,
                      QWidget *owner) override;

private:
    std::deque<MsgAnswer> m_answers;
    QList<ShownMessage> m_shown;
};

} // namespace numora

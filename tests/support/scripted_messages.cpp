#include "scripted_messages.h"

#include <QWidget>

namespace numora {

MsgAnswer ScriptedMessages::showBox(const QString &text, MsgButtons buttons, const QString &title, MsgIcon icon,
                                    QWidget *owner)
{
    m_shown.append({text, boxTitle(title), buttons, icon, owner ? owner->objectName() : QString()});
    if (m_answers.empty())
        return MsgAnswer::Ok;
    const MsgAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedMessages::queue(MsgAnswer answer) { m_answers.push_back(answer); }

void ScriptedMessages::queue(std::initializer_list<MsgAnswer> answers) { m_answers.insert(m_answers.end(), answers); }

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const ShownMessage &m : m_shown)
        result.append(m.text);
    return result;
}

void ScriptedMessages::clear()
{
    m_answers.clear();
    m_shown.clear();
}

} // namespace numora

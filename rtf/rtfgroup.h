#pragma once

// What the reader's layers share: the state of the group being read, and how far reading got.

#include "rtfformats.h"
#include "rtfreader.h"

namespace numora::rtf {

// Where the text of a group goes.
enum class Dest : quint8
{
    Text,
    Skip,
    FontTable,
    ColorTable,
    Picture,
    FieldInst,
    UprAnsi,
    NestTableProps
};

struct GroupState
{
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Text;
    int uc = 1;

    // Whether text in this group is shown in the document.
    bool showsText() const { return dest == Dest::Text && !chr.hidden; }
};

// How far reading got: the byte it is at, whether it stopped, and the first fault met.
struct Progress
{
    qsizetype pos = 0;
    bool done = false;
    ReadResult result;

    void damage(ReadError code, qsizetype position, const QString &reason)
    {
        if (result.damaged)
            return;
        result.damaged = true;
        result.code = code;
        result.position = position;
        result.error = reason;
    }
};

} // namespace numora::rtf

#include "fuzz_support.h"
#include "values/arg_list.h"
#include "values/arg_reader.h"

#include <cstddef>
#include <cstdint>

// Reads every entry of every level; nested lists are views of their parent's bytes.
static void readAll(const ArgList &args)
{
    ArgReader reader(args);
    for (qint64 i = 0; i < args.count() && !reader.hasError(); ++i) {
        reader.readInt32();
        reader.readString();
    }
    (void)reader.toString();
    for (qint64 i = 0; i < args.count(); ++i) {
        ArgList nested;
        if (args.getArgList(i, &nested)) {
            readAll(nested);
            // A nested list written again is read back.
            ArgList outer;
            outer.appendArgList(nested);
            ArgList back;
            if (!ArgList::fromByteArray(outer.toByteArray(), &back) || back.count() != 1)
                __builtin_trap();
            // Changing a view leaves its parent as it was.
            const QByteArray before = args.toByteArray();
            nested.appendBool(true);
            nested.removeAt(0);
            if (args.toByteArray() != before)
                __builtin_trap();
        }
        QStringList strings;
        args.getStringList(i, &strings);
        QList<qint64> numbers;
        args.getInt64List(i, &numbers);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    ArgList args;
    if (ArgList::fromByteArray(bytes, &args)) {
        if (args.toByteArray() != bytes)
            __builtin_trap();
        (void)args.toString();
        readAll(args);
    }
    ArgReader reader(bytes);
    reader.readByteArray();
    return 0;
}

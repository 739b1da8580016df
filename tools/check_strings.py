#!/usr/bin/env python3
"""Checks the string table Resources/StringData.csv the way the game reads it.

Usage: python3 tools/check_strings.py [path/to/StringData.csv]

The game's CSV reader splits a line at commas outside double quotes, strips the
quote characters at both ends of a field, turns backslash + n into a line break,
drops every other backslash, delivers a field that reads as a number as a
number, and drops a line whose first field is empty. Screens address a text by
its row (text index i is data row i + 1; data row 0 is a placeholder). So this
script reports:
- a byte-order mark, CR line ends, or a file without a final line break;
- a header that is not KEY followed by the 18 language columns (each once);
- a row whose field count differs from the header's;
- an empty first field (the reader would drop the line and shift every index),
  a duplicate key, and a key out of sequence: the placeholder row is keyed
  LANGUAGE and text index i is keyed T followed by i in three digits;
- an empty cell, a cell the reader would deliver as a number, a double quote
  inside a cell (the reader keeps it, doubled), and a backslash that is not
  part of a line break;
- placeholders ({0}, {1:00}, ...) that differ between a row's languages
  (compared with the English column, the fallback);
- colour tags (<color=...> ... </color>) that do not balance inside a cell, or
  whose count differs from the English cell of the row.
It ends with the number of texts and the number of problems; the exit status is
1 when there is any problem.
"""

import os
import re
import sys

LANGUAGES = [
    "한국어", "영어", "일본어", "중국어(간체)", "러시아어", "중국어(번체)",
    "프랑스어", "독일어", "스페인어", "이탈리아어", "터키어", "포르투갈어",
    "인도네시아어", "베트남어", "말레이어", "힌디어", "아랍어", "태국어",
]
ENGLISH = "영어"
KEY_COLUMN = "KEY"
PLACEHOLDER_KEY = "LANGUAGE"

SPLIT_RE = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')
LINE_SPLIT_RE = re.compile(r"\r\n|\n\r|\n|\r")
PLACEHOLDER_RE = re.compile(r"\{(\d+)(?::[^{}]*)?\}")
COLOR_TAG_RE = re.compile(r"<(/?)color(=[^<>]*)?>", re.IGNORECASE)

# Whole-field numbers in any culture the device may use: optional sign,
# digits with '.' or ',' as decimal or group mark, optional exponent, and the
# special float names; surrounding white space is allowed by the reader.
NUMBER_RE = re.compile(
    r"^\s*[+-]?(\d[\d.,\s\u00a0\u202f']*)?([.,]\d+)?([eE][+-]?\d+)?\s*$")
SPECIAL_NUMBERS = {"nan", "infinity", "-infinity", "+infinity", "∞", "-∞", "+∞"}


def reads_as_number(value):
    stripped = value.strip()
    if stripped.lower() in SPECIAL_NUMBERS:
        return True
    return bool(re.search(r"\d", stripped)) and bool(NUMBER_RE.match(value))


def reader_value(field):
    """The text the reader makes of a field, before its final backslash removal."""
    value = field.strip('"')
    value = value.replace("\\n", "\n")
    return value.strip('"')


def placeholders(text):
    return sorted(PLACEHOLDER_RE.findall(text))


def colour_tag_problem(text):
    """None when the colour tags nest and close, else a short description."""
    depth = 0
    for match in COLOR_TAG_RE.finditer(text):
        closing = match.group(1) == "/"
        if closing:
            if depth == 0:
                return "a </color> without an opening tag"
            depth -= 1
        else:
            if not match.group(2) or len(match.group(2)) < 2:
                return "a <color> tag without a colour"
            depth += 1
    return None if depth == 0 else "an unclosed <color> tag"


def check_cell(where, column, field, problems):
    """Checks one field as text; returns the reader's value."""
    inner = field[1:-1] if len(field) >= 2 and field[0] == field[-1] == '"' else field
    if '"' in inner.replace('""', ""):
        problems.append("{0} {1}: unbalanced double quote".format(where, column))
    elif '"' in inner:
        problems.append("{0} {1}: double quote inside the text".format(where, column))
    value = reader_value(field)
    if "\\" in value:
        problems.append("{0} {1}: backslash outside a line break".format(where, column))
    if value.strip() == "":
        problems.append("{0} {1}: empty cell".format(where, column))
    elif reads_as_number(value):
        problems.append("{0} {1}: {2!r} reads as a number".format(where, column, value))
    return value


def check_header(header, problems):
    if not header or header[0] != KEY_COLUMN:
        problems.append("header: the first column must be " + KEY_COLUMN)
    for name in LANGUAGES:
        count = header.count(name)
        if count == 0:
            problems.append("header lacks the column " + name)
        elif count > 1:
            problems.append("header holds the column {0} {1} times".format(name, count))


def check_row(where, header, fields, problems):
    language_values = {}
    for j, column in enumerate(header):
        if j >= len(fields):
            break
        value = check_cell(where, column, fields[j], problems)
        if column in LANGUAGES:
            language_values[column] = value
    english = language_values.get(ENGLISH)
    if english is None:
        return
    expected_placeholders = placeholders(english)
    expected_tags = len(COLOR_TAG_RE.findall(english))
    for column, value in language_values.items():
        if placeholders(value) != expected_placeholders:
            problems.append("{0} {1}: placeholders {2} differ from English {3}".format(
                where, column, placeholders(value), expected_placeholders))
        tag_problem = colour_tag_problem(value)
        if tag_problem:
            problems.append("{0} {1}: {2}".format(where, column, tag_problem))
        elif len(COLOR_TAG_RE.findall(value)) != expected_tags:
            problems.append("{0} {1}: colour tags differ from English".format(where, column))


def check(path):
    problems = []
    raw = open(path, "rb").read()
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append("file starts with a byte-order mark")
    if b"\r" in raw:
        problems.append("file holds CR characters; lines must end in LF only")
    if not raw.endswith(b"\n"):
        problems.append("file does not end in a line break")
    text = raw.decode("utf-8")
    lines = LINE_SPLIT_RE.split(text)
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) < 2:
        return problems + ["fewer than two lines"], 0

    header = SPLIT_RE.split(lines[0])
    check_header(header, problems)

    keys = set()
    data_row = 0
    for number, line in enumerate(lines[1:], start=2):
        fields = SPLIT_RE.split(line)
        where = "line {0}".format(number)
        if len(fields) != len(header):
            problems.append("{0}: {1} fields, header has {2}".format(
                where, len(fields), len(header)))
        if not fields or fields[0] == "":
            problems.append(where + ": empty first field (the reader drops this line)")
            continue
        key = fields[0]
        expected = PLACEHOLDER_KEY if data_row == 0 else "T{0:03d}".format(data_row - 1)
        if key in keys:
            problems.append("{0}: duplicate key {1!r}".format(where, key))
        elif key != expected:
            problems.append("{0}: key {1!r}, expected {2!r}".format(where, key, expected))
        keys.add(key)
        check_row(where, header, fields, problems)
        data_row += 1
    return problems, max(data_row - 1, 0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "Resources", "StringData.csv")
    problems, texts = check(path)
    for problem in problems:
        print(problem)
    print("{0}: {1} texts, {2} problem(s)".format(path, texts, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

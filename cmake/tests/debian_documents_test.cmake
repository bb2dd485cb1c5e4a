# The Debian documents of cmake/debian_documents.cmake made from small documents of
# the project's form, and the refusal, with its file and line, of each that is not.
#
#   cmake -D SOURCE_DIR=TOP_OF_SOURCES -D WORK_DIR=SCRATCH_FOLDER -P debian_documents_test.cmake
#
# A case writes its document under the name the project gives it (CHANGELOG.md,
# LICENSE), since the messages name the file, and states either the exact document
# expected or the exact message.
include(${SOURCE_DIR}/cmake/debian_documents.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(count 0)
set(failures 0)
function(judge case_name what expected found)
  math(EXPR count "${count} + 1")
  set(count ${count} PARENT_SCOPE)
  if(NOT found STREQUAL expected)
    message("case ${case_name}: the ${what} should have been\n${expected}\n---- it was\n${found}\n----")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# The day a changelog entry is signed, each month's length and the leap years.
foreach(day_and_date IN ITEMS
        "2026-12-24=Thu, 24 Dec 2026 00:00:00 +0000"
        "2026-01-01=Thu, 01 Jan 2026 00:00:00 +0000"
        "1999-12-31=Fri, 31 Dec 1999 00:00:00 +0000"
        "2024-02-29=Thu, 29 Feb 2024 00:00:00 +0000"
        "2000-02-29=Tue, 29 Feb 2000 00:00:00 +0000"
        "2100-02-28=Sun, 28 Feb 2100 00:00:00 +0000"
        "2100-03-01=Mon, 01 Mar 2100 00:00:00 +0000"
        "2026-02-29=!2026-02-29 is not a day: that month has 28 days"
        "2100-02-29=!2100-02-29 is not a day: that month has 28 days"
        "2026-04-31=!2026-04-31 is not a day: that month has 30 days"
        "2026-13-01=!2026-13-01 is not a day: there is no month 13"
        "2026-00-10=!2026-00-10 is not a day: there is no month 0"
        "26-12-24=!\"26-12-24\" is not a day written YYYY-MM-DD")
  string(FIND "${day_and_date}" "=" at)
  string(SUBSTRING "${day_and_date}" 0 ${at} day)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${day_and_date}" ${at} -1 expected)
  debian_date("${day}" date error)
  if(expected MATCHES "^!(.*)$")
    judge("date_${day}" "message" "${CMAKE_MATCH_1}" "${error}")
  else()
    judge("date_${day}" "date" "${expected}" "${date}")
  endif()
endforeach()

# document_case(KIND NAME SOURCE_TEXT EXPECTED): the changelog made from SOURCE_TEXT
# as CHANGELOG.md (KIND changelog) or the copyright file made from it as LICENSE (KIND
# copyright). EXPECTED is the document, or "!" and the message.
function(document_case kind case_name text expected)
  set(contact "Some One <one@example.org>")
  if(kind STREQUAL "changelog")
    file(WRITE "${WORK_DIR}/CHANGELOG.md" "${text}")
    debian_changelog("${WORK_DIR}/CHANGELOG.md" demo-package "${contact}" document error)
  else()
    file(WRITE "${WORK_DIR}/LICENSE" "${text}")
    debian_copyright("${WORK_DIR}/LICENSE" demo_project "${contact}" document error)
  endif()
  if(expected MATCHES "^!(.*)$")
    judge("${kind}_${case_name}" "message" "${CMAKE_MATCH_1}" "${error}")
  else()
    judge("${kind}_${case_name}" "message" "" "${error}")
    judge("${kind}_${case_name}" "${kind}" "${expected}" "${document}")
  endif()
  set(count ${count} PARENT_SCOPE)
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Two versions, the newest first, under an introduction that is left out; blank
# lines between items are dropped; semicolons and brackets are text like any other;
# the last line needs no line end.
document_case(changelog two_versions [=[
# Changes

What each version brought; [an aside].

## 1.1.0 (2027-03-01)

- One item; with a semicolon,
  continued [on a line] of its own.

- Another item.
## 1.0.0 (2026-12-24)

- The first release.]=] [=[
demo-package (1.1.0) unstable; urgency=medium

  * One item; with a semicolon,
    continued [on a line] of its own.
  * Another item.

 -- Some One <one@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

demo-package (1.0.0) unstable; urgency=medium

  * The first release.

 -- Some One <one@example.org>  Thu, 24 Dec 2026 00:00:00 +0000
]=])

document_case(changelog heading_without_day "# Changes\n\n## 1.1.0\n\n- An item.\n"
              "!CHANGELOG.md:3: a version's heading is \"## VERSION (YYYY-MM-DD)\"")
document_case(changelog heading_with_no_such_day "## 1.1.0 (2026-02-30)\n\n- An item.\n"
              "!CHANGELOG.md:1: 2026-02-30 is not a day: that month has 28 days")
set(items_only "items only: lines starting with \"- \", continued on lines indented by two blanks")
document_case(changelog paragraph_in_section "## 1.0.0 (2026-12-24)\n\n- An item.\n\nA paragraph.\n"
              "!CHANGELOG.md:5: a version's section holds ${items_only}")
document_case(changelog continuation_before_item "## 1.0.0 (2026-12-24)\n\n  no item to continue\n"
              "!CHANGELOG.md:3: a version's section holds ${items_only}")
document_case(changelog item_indented_three "## 1.0.0 (2026-12-24)\n\n- An item\n   indented by three.\n"
              "!CHANGELOG.md:4: a version's section holds ${items_only}")
document_case(changelog section_without_item "## 1.1.0 (2027-03-01)\n\n## 1.0.0 (2026-12-24)\n\n- An item.\n"
              "!CHANGELOG.md:3: the section of 1.1.0 has no item")
document_case(changelog last_section_without_item "## 1.0.0 (2026-12-24)\n\n"
              "!CHANGELOG.md: the section of 1.0.0 has no item")
document_case(changelog no_section "# Changes\n\n- An item.\n"
              "!CHANGELOG.md: no version's section, headed \"## VERSION (YYYY-MM-DD)\"")
# An item of 78 characters is the longest: it becomes a line of 80.
string(REPEAT "x" 76 text_76)
document_case(changelog line_of_78 "## 1.0.0 (2026-12-24)\n\n- ${text_76}\n"
              "demo-package (1.0.0) unstable; urgency=medium\n\n  * ${text_76}\n\n -- Some One <one@example.org>  Thu, 24 Dec 2026 00:00:00 +0000\n")
document_case(changelog line_of_79 "## 1.0.0 (2026-12-24)\n\n- ${text_76}\n  ${text_76}x\n"
              "!CHANGELOG.md:4: the line is longer than 78 characters")

# The copyright file.
document_case(copyright mit_licence [=[
MIT License

Copyright (c) 2025-2026 the demo authors

First paragraph; of the text,
in two lines.

Second paragraph.

]=] [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: demo_project
Upstream-Contact: Some One <one@example.org>

Files: *
Copyright: 2025-2026 the demo authors
License: Expat
 First paragraph; of the text,
 in two lines.
 .
 Second paragraph.
Comment: The MIT licence of the file LICENSE in the sources, which Debian
 calls Expat.
]=])
document_case(copyright other_licence "Apache License\n\nCopyright (c) 2026 the demo authors\n\nText.\n"
              "!LICENSE:1: the first line is not \"MIT License\", the one licence whose copyright file is made here")
document_case(copyright text_before_copyright "MIT License\n\nPermission is hereby granted.\n"
              "!LICENSE:3: the line after the title is not \"Copyright (c) YEARS HOLDER\"")
document_case(copyright no_copyright_line "MIT License\n\n"
              "!LICENSE: no line \"Copyright (c) YEARS HOLDER\"")

file(REMOVE_RECURSE "${WORK_DIR}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${count} checks went the wrong way")
endif()
message("${count} checks as expected")

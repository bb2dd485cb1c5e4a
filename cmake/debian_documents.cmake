# The two documents that a Debian package carries in /usr/share/doc/PACKAGE/, made
# from the project's own, so that each fact stays in one place: the copyright file
# from LICENSE and the changelog from CHANGELOG.md. cmake/debian_layout.cmake writes
# them into the .deb. Each function leaves its result in RESULT_VAR and, when the
# source cannot be turned into the document, a one-line message naming the file (and
# line) in ERROR_VAR, empty otherwise; it never stops CMake itself, so that its test
# can see each refusal.
#
#   debian_copyright(LICENSE_FILE UPSTREAM_NAME CONTACT RESULT_VAR ERROR_VAR)
#       The machine-readable copyright file (Debian's copyright-format 1.0): one
#       "Files: *" paragraph with the years and holder of LICENSE's copyright line
#       and its licence text. LICENSE must be the MIT licence, which Debian names
#       Expat: a first line "MIT License", then "Copyright (c) YEARS HOLDER", then
#       the text.
#
#   debian_changelog(CHANGELOG_FILE PACKAGE MAINTAINER RESULT_VAR ERROR_VAR)
#       The changelog in Debian's format, one entry a version, the newest first as
#       in CHANGELOG.md. There a version's section starts with "## VERSION
#       (YYYY-MM-DD)" and holds items only: a line "- TEXT", continued on lines
#       indented by two blanks; blank lines are dropped, and no line may be longer
#       than 78 characters, so that none of the entry's is longer than 80. What
#       comes before the first version's heading introduces the file and is left
#       out. Each entry is signed by MAINTAINER on its version's day.
#
#   debian_date(YYYY-MM-DD RESULT_VAR ERROR_VAR)
#       The day as a changelog entry gives it, midnight UTC in the form of RFC 5322:
#       "Thu, 24 Dec 2026 00:00:00 +0000".

# Moves the first line of the text in TEXT_VAR, without its line end, to LINE_VAR.
# A line is cut out of the text rather than taken from a CMake list, since a line may
# hold the semicolons and brackets that lists give a meaning of their own.
function(_debian_take_line text_var line_var)
  string(FIND "${${text_var}}" "\n" end)
  if(end EQUAL -1)
    set(${line_var} "${${text_var}}" PARENT_SCOPE)
    set(${text_var} "" PARENT_SCOPE)
  else()
    string(SUBSTRING "${${text_var}}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${${text_var}}" ${end} -1 rest)
    set(${line_var} "${line}" PARENT_SCOPE)
    set(${text_var} "${rest}" PARENT_SCOPE)
  endif()
endfunction()

function(debian_date day result_var error_var)
  set(${result_var} "" PARENT_SCOPE)
  if(NOT day MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(${error_var} "\"${day}\" is not a day written YYYY-MM-DD" PARENT_SCOPE)
    return()
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR month_day "${CMAKE_MATCH_3}")
  set(month_lengths 31 28 31 30 31 30 31 31 30 31 30 31)
  math(EXPR by_4 "${year} % 4")
  math(EXPR by_100 "${year} % 100")
  math(EXPR by_400 "${year} % 400")
  if((by_4 EQUAL 0 AND NOT by_100 EQUAL 0) OR by_400 EQUAL 0)
    list(REMOVE_AT month_lengths 1)
    list(INSERT month_lengths 1 29)
  endif()
  if(month LESS 1 OR month GREATER 12)
    set(${error_var} "${day} is not a day: there is no month ${month}" PARENT_SCOPE)
    return()
  endif()
  math(EXPR month_index "${month} - 1")
  list(GET month_lengths ${month_index} month_length)
  if(month_day LESS 1 OR month_day GREATER month_length)
    set(${error_var} "${day} is not a day: that month has ${month_length} days" PARENT_SCOPE)
    return()
  endif()
  # Sakamoto's rule for the day of the week (0 is Sunday): the month's offset, and the
  # leap days counted up to the year before when the day lies before March.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  list(GET month_offsets ${month_index} offset)
  set(counted_year ${year})
  if(month LESS 3)
    math(EXPR counted_year "${year} - 1")
  endif()
  set(y ${counted_year})
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${month_day}) % 7")
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekday_names ${weekday} weekday_name)
  list(GET month_names ${month_index} month_name)
  set(${result_var} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000"
      PARENT_SCOPE)
  set(${error_var} "" PARENT_SCOPE)
endfunction()

function(debian_copyright license_file upstream_name contact result_var error_var)
  set(${result_var} "" PARENT_SCOPE)
  get_filename_component(name "${license_file}" NAME)
  file(READ "${license_file}" text)
  _debian_take_line(text title)
  if(NOT title STREQUAL "MIT License")
    set(${error_var}
        "${name}:1: the first line is not \"MIT License\", the one licence whose copyright file is made here"
        PARENT_SCOPE)
    return()
  endif()
  set(number 1)
  set(copyright "")
  while(copyright STREQUAL "" AND NOT text STREQUAL "")
    _debian_take_line(text line)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^Copyright \\([cC]\\) ([0-9][-0-9, ]*[0-9]) (.+)$")
      set(copyright "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    elseif(NOT line STREQUAL "")
      set(${error_var} "${name}:${number}: the line after the title is not \"Copyright (c) YEARS HOLDER\""
          PARENT_SCOPE)
      return()
    endif()
  endwhile()
  if(copyright STREQUAL "")
    set(${error_var} "${name}: no line \"Copyright (c) YEARS HOLDER\"" PARENT_SCOPE)
    return()
  endif()
  # The licence text, each line indented by one blank and an empty line written " ."
  # as the format wants it; the empty lines around the text are left out.
  string(STRIP "${text}" text)
  set(licence "")
  while(NOT text STREQUAL "")
    _debian_take_line(text line)
    if(line STREQUAL "")
      string(APPEND licence " .\n")
    else()
      string(APPEND licence " ${line}\n")
    endif()
  endwhile()
  string(CONCAT result
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: ${upstream_name}\n"
         "Upstream-Contact: ${contact}\n"
         "\n"
         "Files: *\n"
         "Copyright: ${copyright}\n"
         "License: Expat\n"
         "${licence}"
         "Comment: The MIT licence of the file ${name} in the sources, which Debian\n"
         " calls Expat.\n")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${error_var} "" PARENT_SCOPE)
endfunction()

function(debian_changelog changelog_file package maintainer result_var error_var)
  set(${result_var} "" PARENT_SCOPE)
  get_filename_component(name "${changelog_file}" NAME)
  file(READ "${changelog_file}" text)
  set(result "")
  set(version "")   # the version whose section is being read
  set(signature "") # the line that ends its entry
  set(number 0)
  set(item_count 0)
  set(item_form "items only: lines starting with \"- \", continued on lines indented by two blanks")
  while(NOT text STREQUAL "")
    _debian_take_line(text line)
    math(EXPR number "${number} + 1")
    string(LENGTH "${line}" length)
    if(length GREATER 78)
      set(${error_var} "${name}:${number}: the line is longer than 78 characters" PARENT_SCOPE)
      return()
    endif()
    if(line MATCHES "^## ")
      if(NOT line MATCHES "^## ([0-9][0-9A-Za-z.+~]*) \\(([^)]*)\\)$")
        set(${error_var} "${name}:${number}: a version's heading is \"## VERSION (YYYY-MM-DD)\""
            PARENT_SCOPE)
        return()
      endif()
      set(heading_version "${CMAKE_MATCH_1}")
      debian_date("${CMAKE_MATCH_2}" day date_error)
      if(NOT date_error STREQUAL "")
        set(${error_var} "${name}:${number}: ${date_error}" PARENT_SCOPE)
        return()
      endif()
      if(NOT version STREQUAL "")
        if(item_count EQUAL 0)
          set(${error_var} "${name}:${number}: the section of ${version} has no item" PARENT_SCOPE)
          return()
        endif()
        string(APPEND result "\n${signature}\n\n")
      endif()
      set(version "${heading_version}")
      set(signature " -- ${maintainer}  ${day}")
      set(item_count 0)
      string(APPEND result "${package} (${version}) unstable; urgency=medium\n\n")
    elseif(version STREQUAL "" OR line STREQUAL "")
      continue()
    elseif(line MATCHES "^- ([^ ].*)$")
      string(APPEND result "  * ${CMAKE_MATCH_1}\n")
      math(EXPR item_count "${item_count} + 1")
    elseif(line MATCHES "^  ([^ ].*)$" AND item_count GREATER 0)
      string(APPEND result "    ${CMAKE_MATCH_1}\n")
    else()
      set(${error_var} "${name}:${number}: a version's section holds ${item_form}" PARENT_SCOPE)
      return()
    endif()
  endwhile()
  if(version STREQUAL "")
    set(${error_var} "${name}: no version's section, headed \"## VERSION (YYYY-MM-DD)\"" PARENT_SCOPE)
    return()
  endif()
  if(item_count EQUAL 0)
    set(${error_var} "${name}: the section of ${version} has no item" PARENT_SCOPE)
    return()
  endif()
  string(APPEND result "\n${signature}\n")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${error_var} "" PARENT_SCOPE)
endfunction()

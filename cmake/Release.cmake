# What the changelog says about the releases, so that it is written down once:
#   TRIVELL_RELEASE_DATE       the newest entry's day, YYYY-MM-DD (AppStream, the manual page)
#   TRIVELL_APPSTREAM_RELEASES one <release> element per entry, newest first
#   TRIVELL_COPYRIGHT_YEARS    "2026", or "2026-2028": the years of the oldest and newest entries
#   TRIVELL_COPYRIGHT          "Copyright 2026 Korvex AB"
#   TRIVELL_SOURCE_DATE_EPOCH  $ENV{SOURCE_DATE_EPOCH} when set, else the newest entry's time:
#                              the one time stamp the packages and signatures carry
# dpkg-parsechangelog (dpkg-dev) reads the changelog; date writes each entry's day as it stands
# in the entry (the day where it was signed, whatever the offset).
include_guard(GLOBAL)

set(TRIVELL_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TRIVELL_CHANGELOG})
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${TRIVELL_CHANGELOG} --all --format rfc822
                OUTPUT_VARIABLE entries ERROR_VARIABLE problem RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TRIVELL_CHANGELOG} cannot be read: ${problem}")
endif()

# One "Field: value" line each, an entry's Version and Timestamp before its Date (RFC 5322's
# "Tue, 22 Dec 2026 12:00:00 +0000").
string(REPLACE "\n" ";" lines "${entries}")
set(releases "")
set(entry_count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^Version: (.+)$")
    set(version ${CMAKE_MATCH_1})
    math(EXPR entry_count "${entry_count} + 1")
  elseif(line MATCHES "^Timestamp: ([0-9]+)$")
    set(epoch ${CMAKE_MATCH_1})
  elseif(line MATCHES "^Date: [A-Za-z]+, (.+) [0-9:]+ [-+][0-9]+$")
    execute_process(COMMAND date -d "${CMAKE_MATCH_1}" +%F OUTPUT_VARIABLE day
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND releases "${version}|${day}|${epoch}")
  endif()
endforeach()
list(LENGTH releases dated)
if(entry_count EQUAL 0 OR NOT dated EQUAL entry_count)
  message(FATAL_ERROR "${TRIVELL_CHANGELOG}: every entry needs its ' -- name <mail>  date' line. "
                      "${problem}")
endif()

list(GET releases 0 newest)
string(REPLACE "|" ";" newest "${newest}")
list(GET newest 0 changelog_version)
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest entry of ${TRIVELL_CHANGELOG} is ${changelog_version}, the project "
                      "is ${PROJECT_VERSION}: give the release its changelog entry")
endif()
list(GET newest 1 TRIVELL_RELEASE_DATE)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TRIVELL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  list(GET newest 2 TRIVELL_SOURCE_DATE_EPOCH)
endif()

set(TRIVELL_APPSTREAM_RELEASES "")
foreach(release IN LISTS releases)
  string(REPLACE "|" ";" release "${release}")
  list(GET release 0 version)
  list(GET release 1 date)
  string(APPEND TRIVELL_APPSTREAM_RELEASES "\n    <release version=\"${version}\" date=\"${date}\"/>")
endforeach()

string(SUBSTRING "${TRIVELL_RELEASE_DATE}" 0 4 last_year)
list(GET releases -1 oldest)
string(REPLACE "|" ";" oldest "${oldest}")
list(GET oldest 1 first_day)
string(SUBSTRING "${first_day}" 0 4 first_year)
if(first_year STREQUAL last_year)
  set(TRIVELL_COPYRIGHT_YEARS ${first_year})
else()
  set(TRIVELL_COPYRIGHT_YEARS ${first_year}-${last_year})
endif()
set(TRIVELL_COPYRIGHT "Copyright ${TRIVELL_COPYRIGHT_YEARS} ${TRIVELL_MAKER}")

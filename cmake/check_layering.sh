#!/usr/bin/env bash
# Fails when a file of the core includes a Qt header or the core links Qt.
set -u
top=$1
links=${2:-}
status=0
core="model persistence app form dialogs reports mail platform"
for dir in $core; do
  [ -d "$top/$dir" ] || continue
  # <QString>, <QtCore/QString> and the lower-case forms such as <qstring.h>
  hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*|q[a-z0-9_]*\.h)[>"]' "$top/$dir" \
         --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "Qt header included in the core ($dir/):"
    echo "$hits"
    status=1
  fi
done
if printf '%s' "$links" | grep -qiE '(^|;)Qt[0-9]*::|libQt'; then
  echo "showrite_core links a Qt library: $links"
  status=1
fi
[ $status -eq 0 ] && echo "layering: the core is free of Qt"
exit $status

#!/bin/sh
# greet each argument
for name in "$@" 'a b' $'tab\t'; do
  if [ -n "${name}" ] && test "$name" != "x \"y\" $(pwd)"; then
    echo `date` ${#name} $? \$HOME 2>&1 | grep a#b # done
  fi
done
cat <<-'EOF' > notes.txt
	text with $name and "quotes"
	EOF
echo "unclosed

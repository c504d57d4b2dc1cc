<?php
/**
 * From the App Engine PHP runtime's setup.php, with a few added lines.
 */
namespace google\appengine\runtime;

function setup(array $env): void {
  foreach ($_ENV as $var_name => $value) {  // each variable
    unset($_ENV[$var_name]);
  }
  # a shell comment
  $options = ['crop' => true, 'size' => 0x1F + 1.5e3];
  echo "Hello, $name!\n", '$options[\'crop\'] must be a boolean. ' . PHP_EOL;
  /* block */ return null;
}
?>
